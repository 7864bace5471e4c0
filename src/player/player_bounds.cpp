/*
 * Answers two questions about a position, one strict and one lenient, and acts on the lenient one.
 * CanStandAt tests a proposed place against walls, height, obstacles and floor, cheapest tests
 * first, and writes why only on refusal. LateUpdate asks Astray about the current place each frame
 * and calls ReturnToStart when it says yes.
 */
#include "player/player_bounds.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "player/controller.h"

namespace fl {
namespace {

// How far above the floor the feet of a capsule standing there may be reported: its skin and a
// little rounding.
constexpr float kBoundsStandTolerance = 0.05f;

bool BoundsFinitePoint(Vec3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

std::string BoundsPointText(Vec3 p) {
  std::string text = "(";
  text.append(ShortestFloat(p.x)).append(", ").append(ShortestFloat(p.y)).append(", ").append(ShortestFloat(p.z));
  return text.append(")");
}

}  // namespace

void PlayerBounds::Awake() { capsule_ = object().GetComponent<CharacterController>(); }

float PlayerBounds::HalfHeight() const { return capsule_ ? capsule_->height / 2 + capsule_->skinWidth : 0.0f; }

float PlayerBounds::Radius() const { return capsule_ ? capsule_->radius : 0.0f; }

bool PlayerBounds::CanStandAt(Vec3 position, std::string& why) const {
  // Comes first because comparisons with NaN are false, so such a point would pass the range
  // checks below.
  if (!BoundsFinitePoint(position)) {
    why = "the place is not a finite point";
    return false;
  }
  const float r = Radius();
  // The walls are drawn in by the radius, so the whole capsule has to fit: with radius 0.3 and a
  // wall at x = 0, the centre needs x of at least 0.3.
  if (position.x < insideMin.x + r || position.x > insideMax.x - r || position.z < insideMin.z + r ||
      position.z > insideMax.z - r) {
    why = BoundsPointText(position) + " is outside the flat's walls";
    return false;
  }
  const float feet = position.y - HalfHeight();
  if (feet < insideMin.y - kBoundsStandTolerance || feet + 2 * HalfHeight() > insideMax.y) {
    why = BoundsPointText(position) + " is below the floor or too high for the room";
    return false;
  }
  // What is lower than a step (a rug, a threshold) the capsule climbs out of, so it is asked of
  // the capsule raised by one.
  if (capsule_ && !capsule_->FitsAt(position + Vec3(0, capsule_->stepOffset, 0))) {
    why = BoundsPointText(position) + " is inside a wall or furniture";
    return false;
  }
  // Something to stand on right under the feet.
  RaycastHit ground;
  // Reaches one step below the feet: 0.92 + 0.3 = 1.22 from the centre.
  const float reach = HalfHeight() + (capsule_ ? capsule_->stepOffset : 0.0f);
  const uint32_t mask = capsule_ ? capsule_->layerMask : kAllLayers;
  if (!Physics::Raycast(world(), position, Vec3(0, -1, 0), reach, mask, ground)) {
    why = BoundsPointText(position) + " has no floor under it";
    return false;
  }
  return true;
}

// More lenient than CanStandAt, so that ordinary movement never triggers a return: no radius is
// taken off, and with the floor at 0, half height 0.92 and margin 0.5 the centre may sink to 0.42.
bool PlayerBounds::Astray(Vec3 position) const {
  if (!BoundsFinitePoint(position)) return true;
  const bool outside =
      position.x < insideMin.x || position.x > insideMax.x || position.z < insideMin.z || position.z > insideMax.z;
  return outside || position.y - HalfHeight() < insideMin.y - fallMargin;
}

void PlayerBounds::ReturnToStart() {
  object().SetPosition(startPosition);
  object().SetRotation(startRotation);
  if (Controller* controller = object().GetComponent<Controller>()) {
    // Clears the speed gathered in the fall, which would otherwise carry on from the start pose.
    controller->moveVelocity = {0, 0, 0};
    controller->SettleCamera();
  }
}

// Checks after the frame's movement. The start pose must not itself be astray, or the player would
// be put back and logged every frame.
void PlayerBounds::LateUpdate() {
  const Vec3 at = object().position();
  if (!Astray(at)) return;
  Log("PlayerBounds: the player was at " + BoundsPointText(at) +
      ", below the floor or outside the walls; back to the start");
  ReturnToStart();
}

}  // namespace fl

using fl::PlayerBounds;

FL_REGISTER(PlayerBounds) {
  FL_FIELD(insideMin);
  FL_FIELD(insideMax);
  FL_FIELD(startPosition);
  FL_FIELD(startRotation);
  FL_FIELD(fallMargin);
  FL_OP(ReturnToStart);
}
