#pragma once
// Turns the actions of the action map into calls on the player, the phone, the tool selector
// and the pause, and decides what the escape key closes. The input mode is never stored: it is
// read from which screens are up.
#include <memory>
#include <string_view>

#include "kit/services/player_input.h"
#include "platform/core/math.h"
#include "platform/core/world.h"

namespace fl {

class Controller;
class InputActionAsset;
class PauseMenu;

// What the player is doing, as the routing reads it from the screens that are up.
enum class InputMode { FreePlay, Phone, TaskScreen, Selector, Paused };

class InputManager : public PlayerInput, public Manager<InputManager> {
 public:
  using Manager<InputManager>::Instance;

  InputManager();
  ~InputManager() override;

  SceneObject* JoySticks = nullptr;  // the on-screen joystick and touch field
  std::unique_ptr<InputActionAsset> inputAction;
  Vec2 move{0, 0};
  Vec3 look{0, 0, 0};
  float _scroll = 0;
  float scroll = 0;
  Controller* controller = nullptr;
  PauseMenu* pause = nullptr;
  bool GameIsPaused = false;
  SceneObject* UserSelector = nullptr;
  SceneObject* ColorSelector = nullptr;
  Vec2 mousePosition{0, 0};
  SceneObject* _PhoneObject = nullptr;
  float PhoneRate = 0;
  SceneObject* SleepScreen = nullptr;
  SceneObject* WashingScreen = nullptr;
  SceneObject* ToiletScreen = nullptr;
  SceneObject* FridgeScreen = nullptr;
  SceneObject* DesktopScreen = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Leaving the game in the flat (another window, a phone's other app) pauses it; coming back
  // leaves the pause screen up, so the player resumes when ready. A screen that is up stays.
  void OnApplicationPause(bool paused) override;
  void Update() override;

  void Phone();
  void Paused();
  void SelectorOpen();
  // The first of the screens that is up, in the order escape closes them.
  InputMode Mode() const;
  bool AtTheComputer() const override;
  const InputAction* FindAction(std::string_view name) const override;
  Vec2 PointerPosition() const override { return mousePosition; }
  SceneObject* TouchControls() const override { return JoySticks; }

 private:
  void ListenToActions();
  void TogglePause();
  template <class F>
  void WithController(F&& f) const;
  void SetControllerEnabled(bool enabled) const;
  bool Loading() const;
  bool TaskScreenBlocksPhone() const;
  // Time stands still (the pause): screens that animate on game time would never finish
  // opening or closing, so none opens.
  bool TimeStopped() const;
  // The controller points and presses on a screen with buttons; on free play it walks and looks.
  void RoutePadPointer();
  // The on-screen controls are drawn for a touch player only; whether they are wanted at all
  // is their active state, which the screens decide.
  void DrawTouchControls() const;
};

}  // namespace fl
