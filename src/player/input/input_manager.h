#pragma once
// Turns the actions of the action map into calls on the player, the phone, the tool selector
// and the pause, and decides what the escape key closes. The input mode is never stored: it is
// read from which of the registered modal screens are up.
#include <memory>
#include <string_view>
#include <vector>

#include "kit/services/modal_screens.h"
#include "kit/services/player_input.h"
#include "platform/core/math.h"
#include "platform/core/world.h"

namespace fl {

class Controller;
class InputActionAsset;
class PauseMenu;

// The tool wheel's name among the modal screens.
inline constexpr std::string_view kToolWheel = "UserSelector";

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
  Vec2 mousePosition{0, 0};
  float PhoneRate = 0;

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
  // What the first of the screens that is up, in the order escape closes them, makes of the
  // player.
  InputMode Mode() const;
  // The screen registered under that name (the driver's name for it), and setting it.
  SceneObject* Screen(std::string_view name) const;
  void SetScreen(std::string_view name, SceneObject* screen);
  // The phone: the screen of the phone's mode.
  SceneObject* PhoneScreen() const;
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
  // The first registered screen that is up, or nullptr; with its index in the registry.
  const ModalScreen* FirstUp(SceneObject** screen) const;
  bool AnyUp(bool ModalScreen::*flag) const;
  bool AnyUpOfMode(InputMode mode) const;

  std::vector<SceneObject*> screens_;  // by the registry's order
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
