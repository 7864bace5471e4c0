#pragma once
// The player in the flat: a capsule walked by the on-screen stick (or the keyboard and a game
// controller), turned by the touch field (or the mouse), with the camera at eye height. Every
// frame it casts a short ray from the camera centre to light the crosshair over what can be used,
// and the action input uses, sweeps or paints what the ray hits.
#include <cstdint>
#include <vector>

#include "kit/services/player_body.h"
#include "platform/core/math.h"
#include "platform/core/world.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics.h"

namespace fl {

class Animator;
class AudioClip;
class AudioSource;
class Camera;
class CharacterController;
class DesktopControls;
class FixedTouchField;
class Joystick;

class Controller : public PlayerBody, public Manager<Controller> {
 public:
  using Manager<Controller>::Instance;

  FixedTouchField* TouchField = nullptr;
  Joystick* joystick = nullptr;
  DesktopControls* desktop = nullptr;  // keyboard, mouse and game controller, where there are any
  CharacterController* controller = nullptr;
  Vec3 moveVelocity{0, 0, 0};
  Vec2 move{0, 0};
  Vec2 look{0, 0};
  float _turner = 0;
  float _looker = 0;
  float _horizontal = 0;
  float _vertical = 0;
  float moveSpeed = 0;
  float UpDownCameraLimits = 80;
  float walkSpeed = 2;
  float runSpeed = 4;
  float Gravity = 9.81f;
  float JumpForce = 3;
  float nextJump = 0;
  float MSensitivity = 2;
  float TouchSensitivity = 0.25f;  // degrees per pixel of a finger's drag on the looking field
  bool isRun = false;
  bool isJumped = false;
  SceneObject* mainCam = nullptr;
  float RaycastLenght = 2;
  uint32_t ActionLayerMask = kDefaultRaycastLayers;
  Camera* _camera = nullptr;
  float _currentFov = 75;
  SceneObject* CrosshairAction = nullptr;
  SceneObject* image = nullptr;
  AudioSource* footstepSource = nullptr;
  std::vector<AudioClip*> footstepClips;
  Animator* animator = nullptr;
  SceneObject* footstepCameraMain = nullptr;
  SceneObject* footstepCameraPoint = nullptr;
  float stepPitch = 1;
  AudioClip* JumpSound = nullptr;
  SceneObject* Roller = nullptr;
  SceneObject* Broom = nullptr;
  int RollerCollorState = 0;

  static constexpr float kWalkFov = 75;
  static constexpr float kRunFov = 80;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  void Run();
  void Walk();
  void Jump();
  void Movement(Vec2 direction);
  void Look(Vec2 direction);
  void Action();
  void Sweep();
  void Paint();
  void FootSteps();
  float AnimationSpeed();
  void SetControllerSens(float _volume) override;
  void SetTouchSens(float sensitivity) override;

  // The interaction ray of this frame: from the camera centre along its view, RaycastLenght long.
  // Fills hit and returns whether it met something on ActionLayerMask.
  bool CastActionRay(RaycastHit& hit) const;
  // Turns the view to a yaw and pitch in degrees at once (the pitch kept within the limits).
  void FaceTowards(float yaw, float pitch);
  // Brings the camera to its head-bob point at once, as after being put somewhere new.
  void SettleCamera() override;
  // The reach of the interaction ray for the camera's pitch now.
  void UpdateReach();

 private:
  void LookStep();
  void StickStep();
  void PaceStep();
  void GroundStep();
  void MotionStep();
  void FovStep();
  bool CrosshairStep();
  void HeadBobStep();
  Vec2 LookTurn() const;  // degrees of yaw and pitch this frame
  Vec2 StickInput() const;
  float Sensitivity() const;
  float FingerSensitivity() const;
  float PitchLimit() const;
  bool InHand(const SceneObject* tool) const;
  void ShowCrosshair(bool shown) const;
  float Speed() const;

  bool stickLost_ = false;  // the stick was missing or off last frame (logged once per loss)
};

}  // namespace fl
