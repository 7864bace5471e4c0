// What the controller does when asked: the action input and its tools, footsteps, and the
// settings and input router's hand-overs.
#include <vector>

#include "kit/messages.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/reflection.h"
#include "platform/input/fixed_touch_field.h"
#include "platform/input/joystick.h"
#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"
#include "player/animator.h"
#include "player/controller.h"
#include "player/input/desktop_controls.h"

namespace fl {
namespace {

// Either side of stepPitch: with stepPitch 1 a footstep plays at a pitch between 0.9 and 1.1.
constexpr float kStepPitchSpread = 0.1f;
constexpr float kStepVelocity = 1;

}  // namespace

// Only records the wish; PaceStep grants the running speed while the player also pushes forward
// and is already moving.
void Controller::Run() { isRun = true; }
void Controller::Walk() { isRun = false; }
// A flag rather than a jump: GroundStep spends it the next time it finds the player on the ground.
void Controller::Jump() { isJumped = true; }

void Controller::Movement(Vec2 direction) { move = direction * time().deltaTime; }
void Controller::Look(Vec2 direction) { look = direction * time().deltaTime; }

void Controller::Action() {
  // Input callbacks can still arrive while the pause has this component disabled, so each tool
  // method checks for itself.
  if (!enabled()) return;
  // With a tool in hand, things tagged "Action" do not answer; the tool's own target is the only
  // one tried.
  if (InHand(Broom)) {
    Sweep();
  } else if (InHand(Roller)) {
    Paint();
  } else {
    RaycastHit hit;
    // The ray is cast afresh from where the camera is now, with the length UpdateReach last set,
    // rather than taken from the crosshair's last result.
    if (CastActionRay(hit) && hit.object->CompareTag("Action")) hit.object->SendMessage(msg::kAction);
  }
}

void Controller::Sweep() {
  if (!enabled()) return;
  RaycastHit hit;
  if (!CastActionRay(hit) || !hit.object->CompareTag("Dirt")) return;
  hit.object->SendMessage(msg::kAction);
  // Reached only after a hit on dirt, so a sweep at nothing plays no animation. Broom is tested
  // because Sweep can be called without going through Action.
  if (Animator* a = Broom ? Broom->GetComponent<Animator>() : nullptr) a->SetTrigger("broom");
}

void Controller::Paint() {
  if (!enabled()) return;
  RaycastHit hit;
  if (!CastActionRay(hit) || !hit.object->CompareTag("Wall")) return;
  // RollerCollorState travels with the message, so the wall is told which state the roller was in
  // at this stroke.
  hit.object->SendMessage(msg::kAction, RollerCollorState);
  if (Animator* a = Roller ? Roller->GetComponent<Animator>() : nullptr) a->SetTrigger("roll");
}

void Controller::FootSteps() {
  if (!controller || !footstepSource || footstepClips.empty()) return;
  const bool walking = glm::length(controller->velocity()) > kStepVelocity && controller->isGrounded() &&
                       moveVelocity.x != 0 && moveVelocity.z != 0;
  if (!walking) return;
  Random& random = world().random();
  footstepSource->SetPitch(random.Range(stepPitch - kStepPitchSpread, stepPitch + kStepPitchSpread));
  // The empty list was turned away at the top, so there is at least one clip to pick from.
  const int pick = random.Range(0, static_cast<int>(footstepClips.size()));
  footstepSource->PlayOneShot(footstepClips[static_cast<size_t>(pick)]);
}

float Controller::AnimationSpeed() { return _horizontal != 0 || _vertical != 0 ? 1.0f : 0.0f; }

// Stored as given; Sensitivity() bounds it at each use, so the field itself may hold a value
// outside 0..10.
void Controller::SetControllerSens(float _volume) { MSensitivity = _volume; }

void Controller::SetTouchSens(float sensitivity) { TouchSensitivity = sensitivity; }

}  // namespace fl

using fl::Controller;

// Fields listed here can be written without passing through a setter, which is why values such as
// MSensitivity and _looker are checked where they are read.
FL_REGISTER(Controller) {
  FL_FIELD(TouchField);
  FL_FIELD(joystick);
  FL_FIELD(desktop);
  FL_FIELD(controller);
  FL_FIELD(moveVelocity);
  FL_FIELD(move);
  FL_FIELD(look);
  FL_FIELD(_turner);
  FL_FIELD(_looker);
  FL_FIELD(_horizontal);
  FL_FIELD(_vertical);
  FL_FIELD(moveSpeed);
  FL_FIELD(UpDownCameraLimits);
  FL_FIELD(walkSpeed);
  FL_FIELD(runSpeed);
  FL_FIELD(Gravity);
  FL_FIELD(JumpForce);
  FL_FIELD(nextJump);
  FL_FIELD(MSensitivity);
  FL_FIELD(TouchSensitivity);
  FL_FIELD(isRun);
  FL_FIELD(isJumped);
  FL_FIELD(mainCam);
  FL_FIELD(RaycastLenght);
  FL_FIELD(ActionLayerMask);
  FL_FIELD(_camera);
  FL_FIELD(_currentFov);
  FL_FIELD(CrosshairAction);
  FL_FIELD(image);
  FL_FIELD(footstepSource);
  FL_FIELD(footstepClips);
  FL_FIELD(animator);
  FL_FIELD(footstepCameraMain);
  FL_FIELD(footstepCameraPoint);
  FL_FIELD(stepPitch);
  FL_FIELD(JumpSound);
  FL_FIELD(Roller);
  FL_FIELD(Broom);
  FL_FIELD(RollerCollorState);
  FL_OP(Run);
  FL_OP(Walk);
  FL_OP(Jump);
  FL_OP(Movement);
  FL_OP(Look);
  FL_OP(Action);
  FL_OP(Sweep);
  FL_OP(Paint);
  FL_OP(FootSteps);
  FL_OP(AnimationSpeed);
  FL_OP(SetControllerSens);
}
