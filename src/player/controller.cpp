/*
 * Carries out the player's frame in a fixed order: turn the view, set the reach from the new
 * pitch, read the stick, choose the pace, then move, ease the field of view and light the
 * crosshair. The steps talk through the fields, so order matters: StickStep's _horizontal and
 * _vertical decide PaceStep's moveSpeed, and both go into GroundStep's moveVelocity, which
 * MotionStep spends. Action requests arrive between frames as the flags isRun and isJumped.
 */
#include "player/controller.h"

#include <algorithm>
#include <cmath>

#include "kit/pref_keys.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/input/fixed_touch_field.h"
#include "platform/input/joystick.h"
#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"
#include "player/animator.h"
#include "player/input/desktop_controls.h"
#include "ui/audio_ui_source.h"

namespace fl {
namespace {

constexpr float kReach = 2;
constexpr float kSteepReach = 2.5f;
constexpr float kSteepPitch = 40;  // degrees of the camera's pitch, as an angle in 0..360
constexpr float kRunningVelocity = 1;
constexpr float kJumpPause = 0.6f;  // game seconds between jumps
constexpr float kFollowRate = 8.5f;
constexpr float kRunAnimationSpeed = 2.5f;
constexpr float kJumpPitch = 1;
constexpr float kJumpVolume = 5;
constexpr float kCrosshairLarge = 48;
constexpr float kCrosshairSmall = 32;
constexpr float kCrosshairPulse = 0.3f;
// What keeps a bad setting from spinning or flipping the view.
constexpr float kLargestSensitivity = 10;
constexpr float kDefaultSensitivity = 2;
constexpr float kSteepestPitch = 89;
constexpr float kNarrowestFov = 30;
constexpr float kWidestFov = 120;

bool Finite(float v) { return std::isfinite(v); }

}  // namespace

void Controller::Start() {
  controller = object().GetComponent<CharacterController>();
  if (!image) return;
  SceneObject* crosshair = image;
  // One number sets both sides, so the image stays square between 48 and 32. The lambda holds the
  // object itself, so assigning another image later does not redirect the pulse.
  world()
      .tweens()
      .Value(crosshair, kCrosshairLarge, kCrosshairSmall, kCrosshairPulse,
             [crosshair](float size) {
               crosshair->EnsureRect().sizeDelta = {size, size};
             })
      .SetLoopClamp(0);
}

void Controller::Update() {
  LookStep();
  UpdateReach();
  StickStep();
  PaceStep();
  GroundStep();
  MotionStep();
  FovStep();
  if (CrosshairStep()) HeadBobStep();
}

// Update no longer runs once disabled, so the walk animation and the widened view are put back
// here at once instead of being eased.
void Controller::OnDisable() {
  if (animator) animator->SetFloat("Move", 0);
  if (_camera) _camera->fieldOfView = kWalkFov;
}

float Controller::Sensitivity() const {
  // Tested before the clamp because std::clamp passes NaN through unchanged.
  if (!Finite(MSensitivity)) return kDefaultSensitivity;
  return std::clamp(MSensitivity, 0.0f, kLargestSensitivity);
}

float Controller::FingerSensitivity() const {
  if (!Finite(TouchSensitivity)) return keys::kDefaultTouchSensitivity;
  return std::clamp(TouchSensitivity, 0.0f, keys::kLargestTouchSensitivity);
}

// A negative setting becomes 0, which keeps -limit <= limit, as the clamps in LookStep and
// FaceTowards require.
float Controller::PitchLimit() const {
  if (!Finite(UpDownCameraLimits)) return kSteepestPitch;
  return std::clamp(UpDownCameraLimits, 0.0f, kSteepestPitch);
}

// A finger's drag turns the view at a finger's pace; the mouse and the right stick at theirs.
Vec2 Controller::LookTurn() const {
  const Vec2 finger = TouchField ? TouchField->TouchDist() : Vec2(0, 0);
  const Vec2 desk = desktop ? desktop->LookDrag() : Vec2(0, 0);
  const Vec2 turn = finger * FingerSensitivity() + desk * Sensitivity();
  if (!Finite(turn.x) || !Finite(turn.y)) return {0, 0};
  return turn;
}

void Controller::LookStep() {
  const Vec2 turn = LookTurn();
  const float limit = PitchLimit();
  _turner = turn.x;
  // Pitch accumulates from frame to frame, so one NaN would otherwise stay for good. Yaw is only
  // this frame's turn, and goes on the body, so looking up or down does not tilt the walking
  // direction.
  if (!Finite(_looker)) _looker = 0;
  _looker = std::clamp(_looker - turn.y, -limit, limit);
  if (mainCam) mainCam->SetLocalEulerAngles({_looker, 0, 0});
  object().Rotate({0, _turner, 0});
}

// Level or gently down reaches 2; steeply down, or up at all, reaches 2.5.
void Controller::UpdateReach() {
  // An upward look of 10 degrees reads as 350, fails the first comparison and gets 2.5. Without a
  // camera the pitch counts as 0 and the reach is 2.
  const float pitch = mainCam ? mainCam->eulerAngles().x : 0.0f;
  RaycastLenght = (pitch < kSteepPitch && pitch > -kSteepPitch) ? kReach : kSteepReach;
}

// Needs joystick to be set, which StickStep checks first. The desktop is asked only when the
// on-screen stick is exactly centred.
Vec2 Controller::StickInput() const {
  const Vec2 onScreen(joystick->Horizontal(), joystick->Vertical());
  if (onScreen != Vec2(0, 0) || !desktop) return onScreen;
  return desktop->Walk();
}

void Controller::StickStep() {
  if (joystick && joystick->isActiveAndEnabled()) {
    const Vec2 stick = StickInput();
    _horizontal = stick.x;
    _vertical = stick.y;
    stickLost_ = false;
    return;
  }
  // Cleared so that the player does not walk on with the last reading.
  _horizontal = 0;
  _vertical = 0;
  // Once per loss: the stick stays hidden for as long as a screen is up.
  if (!stickLost_) Log("Disable controller");
  stickLost_ = true;
}

float Controller::Speed() const { return controller ? glm::length(controller->velocity()) : 0.0f; }

void Controller::PaceStep() {
  // Speed() is read before this frame's move, so a run starts at walking pace until the player is
  // really moving faster than 1, and pushing against a wall does not count.
  const bool running = isRun && _vertical > 0 && Speed() > kRunningVelocity;
  _currentFov = running ? kRunFov : kWalkFov;
  moveSpeed = running ? runSpeed : walkSpeed;
  if (animator) animator->speed = running ? kRunAnimationSpeed : 1.0f;
}

void Controller::GroundStep() {
  // In the air the sideways velocity of the take-off is kept, and a jump asked for there waits in
  // isJumped until the ground is met.
  if (!controller || !controller->isGrounded()) return;
  const Vec3 local(_horizontal, 0, _vertical);
  const bool deflected = local != Vec3(0, 0, 0);
  // Normalizing a zero vector would give NaN, hence the test. Any deflection walks at full pace: a
  // stick at (0, 0.5) still gives moveSpeed. The y of 0 also stops gravity from piling up on the
  // ground.
  moveVelocity = deflected ? object().rotation() * glm::normalize(local) * moveSpeed : Vec3(0, 0, 0);
  if (isJumped) {
    if (time().time > nextJump) {
      moveVelocity.y = JumpForce;
      nextJump = static_cast<float>(time().time) + kJumpPause;
      PlayUiSound(JumpSound, kJumpPitch, kJumpVolume);
    }
    // Cleared even when the pause refused the jump: after a jump at 10.0, a request handled on the
    // ground at 10.3 is dropped, not saved for 10.6.
    isJumped = false;
  }
  if (animator) animator->SetFloat("Move", Speed() > kRunningVelocity && deflected ? 1.0f : 0.0f);
}

void Controller::MotionStep() {
  const float dt = time().deltaTime;
  moveVelocity.y -= Gravity * dt;
  if (controller) controller->Move(moveVelocity * dt);
}

void Controller::FovStep() {
  if (!_camera) return;
  float fov = _camera->fieldOfView;
  fov = Finite(fov) ? std::clamp(fov, kNarrowestFov, kWidestFov) : _currentFov;
  // At 60 frames a second the factor is about 0.14, so 75 moves to about 75.7 on the way to 80.
  // The clamp to 1 makes a long frame land on the target instead of passing it.
  _camera->fieldOfView = Lerp(fov, _currentFov, std::clamp(time().deltaTime * kFollowRate, 0.0f, 1.0f));
}

bool Controller::InHand(const SceneObject* tool) const { return tool && tool->activeInHierarchy(); }

void Controller::ShowCrosshair(bool shown) const {
  if (CrosshairAction && CrosshairAction->activeSelf() != shown) CrosshairAction->SetActive(shown);
}

// With a tool in hand only what that tool works on lights the crosshair, and the frame ends.
bool Controller::CrosshairStep() {
  RaycastHit hit;
  const bool found = CastActionRay(hit);
  // A tool whose ray meets nothing falls through to the last case, which hides the crosshair and
  // lets the head bob run.
  if (InHand(Roller) && found) {
    ShowCrosshair(hit.object->CompareTag("Wall"));
    return false;
  }
  if (InHand(Broom) && found) {
    ShowCrosshair(hit.object->CompareTag("Dirt"));
    return false;
  }
  ShowCrosshair(found && hit.object->CompareTag("Action"));
  return true;
}

void Controller::HeadBobStep() {
  if (!footstepCameraMain || !footstepCameraPoint) return;
  const float t = std::clamp(time().deltaTime * kFollowRate, 0.0f, 1.0f);
  const Vec3 from = footstepCameraMain->position();
  footstepCameraMain->SetPosition(from + (footstepCameraPoint->position() - from) * t);
}

// Dirt spots are triggers that the player walks through, so the ray meets triggers too.
bool Controller::CastActionRay(RaycastHit& hit) const {
  // hit is left untouched here, so callers read hit.object only after a true result.
  if (!mainCam) return false;
  return Physics::Raycast(world(), mainCam->position(), mainCam->Forward(), RaycastLenght, ActionLayerMask, hit, true);
}

void Controller::FaceTowards(float yaw, float pitch) {
  const float limit = PitchLimit();
  // _looker is set along with the camera; otherwise the next LookStep would swing the view back to
  // the old pitch.
  _looker = std::clamp(pitch, -limit, limit);
  if (mainCam) mainCam->SetLocalEulerAngles({_looker, 0, 0});
  object().SetEulerAngles({0, yaw, 0});
}

void Controller::SettleCamera() {
  if (footstepCameraMain && footstepCameraPoint) footstepCameraMain->SetPosition(footstepCameraPoint->position());
}

}  // namespace fl
