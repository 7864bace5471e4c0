/*
 * Swings a door leaf between two poses. Action flips the state, picks the target and locks out
 * further actions; the Turn routine then steps the rotation frame by frame until the target pose
 * is reached, and unlocks the door.
 */
#include "player/things/doors.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "player/animator.h"
#include "ui/audio_ui_source.h"

namespace fl {
namespace {

constexpr float kHandlePitch = 1.25f;
constexpr float kHandleVolume = 1;

// Two rotations count as the same pose within this, as the engine compares rotations.
bool SamePose(const Quat& a, const Quat& b) { return std::fabs(glm::dot(a, b)) > 1.0f - 1e-6f; }

float DegreesBetween(const Quat& a, const Quat& b) {
  // Rounding can push the dot product past 1, where acos has no value.
  const float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
  return glm::degrees(2.0f * std::acos(d));
}

// Turns from towards to by at most maxDegrees, the short way round.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float angle = DegreesBetween(from, to);
  if (angle <= maxDegrees || angle == 0) return to;
  // A quaternion and its negative are the same rotation, so flipping the sign makes slerp take the
  // shorter arc.
  const Quat target = glm::dot(from, to) < 0 ? -to : to;
  return glm::normalize(glm::slerp(from, target, maxDegrees / angle));
}

}  // namespace

void Doors::Action() {
  if (!avalible) return;
  avalible = false;
  const bool wasOpen = isOpened;
  isOpened = !wasOpen;
  DoorTarget = wasOpen ? Close : Open;
  StartRoutine(Turn());
  if (animator) animator->SetTrigger("handle");
  PlayUiSound(handleClip, kHandlePitch, kHandleVolume);
}

Routine Doors::Turn() {
  while (DoorTarget && !SamePose(object().rotation(), DoorTarget->rotation())) {
    // At 90 degrees per second and a frame of 0.02 seconds, a step is 1.8 degrees; a negative
    // speed counts as zero.
    const float step = std::max(speed, 0.0f) * time().deltaTime;
    object().SetRotation(RotateTowards(object().rotation(), DoorTarget->rotation(), step));
    co_await WaitFrame();
  }
  avalible = true;
}

}  // namespace fl

using fl::Doors;

FL_REGISTER(Doors) {
  FL_FIELD(speed);
  FL_FIELD(isOpened);
  FL_FIELD(avalible);
  FL_FIELD(Open);
  FL_FIELD(Close);
  FL_FIELD(DoorTarget);
  FL_FIELD(animator);
  FL_FIELD(handleClip);
  FL_OP(Action);
}
