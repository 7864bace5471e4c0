// What the controller does when asked: the action input and its tools, footsteps, and the
// settings and input router's hand-overs.
#include <vector>

#include "platform/audio/audio_source.h"
#include "kit/messages.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/reflection.h"
#include "platform/input/joystick.h"
#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"
#include "platform/input/fixed_touch_field.h"
#include "player/animator.h"
#include "player/controller.h"
#include "player/desktop_controls.h"

namespace fl {
namespace {

constexpr float kStepPitchSpread = 0.1f;
constexpr float kStepVelocity = 1;

}  // namespace

void Controller::Run() { isRun = true; }
void Controller::Walk() { isRun = false; }
void Controller::Jump() { isJumped = true; }

void Controller::Movement(Vec2 direction) { move = direction * time().deltaTime; }
void Controller::Look(Vec2 direction) { look = direction * time().deltaTime; }

void Controller::Action() {
  if (!enabled()) return;
  if (InHand(Broom)) {
    Sweep();
  } else if (InHand(Roller)) {
    Paint();
  } else {
    RaycastHit hit;
    if (CastActionRay(hit) && hit.object->CompareTag("Action")) hit.object->SendMessage(msg::kAction);
  }
}

void Controller::Sweep() {
  if (!enabled()) return;
  RaycastHit hit;
  if (!CastActionRay(hit) || !hit.object->CompareTag("Dirt")) return;
  hit.object->SendMessage(msg::kAction);
  if (Animator* a = Broom ? Broom->GetComponent<Animator>() : nullptr) a->SetTrigger("broom");
}

void Controller::Paint() {
  if (!enabled()) return;
  RaycastHit hit;
  if (!CastActionRay(hit) || !hit.object->CompareTag("Wall")) return;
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
  const int pick = random.Range(0, static_cast<int>(footstepClips.size()));
  footstepSource->PlayOneShot(footstepClips[static_cast<size_t>(pick)]);
}

float Controller::AnimationSpeed() {
  return _horizontal != 0 || _vertical != 0 ? 1.0f : 0.0f;
}

void Controller::SetControllerSens(float _volume) { MSensitivity = _volume; }

}  // namespace fl

using fl::Controller;

FL_REGISTER(Controller) {
  c.Field("TouchField", &Controller::TouchField);
  c.Field("joystick", &Controller::joystick);
  c.Field("desktop", &Controller::desktop);
  c.Field("controller", &Controller::controller);
  c.Field("moveVelocity", &Controller::moveVelocity);
  c.Field("move", &Controller::move);
  c.Field("look", &Controller::look);
  c.Field("_turner", &Controller::_turner);
  c.Field("_looker", &Controller::_looker);
  c.Field("_horizontal", &Controller::_horizontal);
  c.Field("_vertical", &Controller::_vertical);
  c.Field("moveSpeed", &Controller::moveSpeed);
  c.Field("UpDownCameraLimits", &Controller::UpDownCameraLimits);
  c.Field("walkSpeed", &Controller::walkSpeed);
  c.Field("runSpeed", &Controller::runSpeed);
  c.Field("Gravity", &Controller::Gravity);
  c.Field("JumpForce", &Controller::JumpForce);
  c.Field("nextJump", &Controller::nextJump);
  c.Field("MSensitivity", &Controller::MSensitivity);
  c.Field("isRun", &Controller::isRun);
  c.Field("isJumped", &Controller::isJumped);
  c.Field("mainCam", &Controller::mainCam);
  c.Field("RaycastLenght", &Controller::RaycastLenght);
  c.Field("ActionLayerMask", &Controller::ActionLayerMask);
  c.Field("_camera", &Controller::_camera);
  c.Field("_currentFov", &Controller::_currentFov);
  c.Field("CrosshairAction", &Controller::CrosshairAction);
  c.Field("image", &Controller::image);
  c.Field("footstepSource", &Controller::footstepSource);
  c.Field("footstepClips", &Controller::footstepClips);
  c.Field("animator", &Controller::animator);
  c.Field("footstepCameraMain", &Controller::footstepCameraMain);
  c.Field("footstepCameraPoint", &Controller::footstepCameraPoint);
  c.Field("stepPitch", &Controller::stepPitch);
  c.Field("JumpSound", &Controller::JumpSound);
  c.Field("Roller", &Controller::Roller);
  c.Field("Broom", &Controller::Broom);
  c.Field("RollerCollorState", &Controller::RollerCollorState);
  c.Op("Run", &Controller::Run);
  c.Op("Walk", &Controller::Walk);
  c.Op("Jump", &Controller::Jump);
  c.Op("Movement", &Controller::Movement);
  c.Op("Look", &Controller::Look);
  c.Op("Action", &Controller::Action);
  c.Op("Sweep", &Controller::Sweep);
  c.Op("Paint", &Controller::Paint);
  c.Op("FootSteps", &Controller::FootSteps);
  c.Op("AnimationSpeed", &Controller::AnimationSpeed);
  c.Op("SetControllerSens", &Controller::SetControllerSens);
}
