/*
 * Feeds mouse and gamepad to the player in two ways: buttons call Controller or InputManager from
 * callbacks, while sticks and mouse are polled through Walk and LookDrag, which Controller calls
 * during its own Update. Awake builds the action set and hooks the buttons; enabling and disabling
 * the component then switches the whole set. FreePlay is the shared gate for looking, jumping and
 * holding the mouse.
 */
#include "player/input/desktop_controls.h"

#include <functional>
#include <string_view>

#include "platform/app/mouse_capture.h"
#include "platform/core/reflection.h"
#include "platform/input/input_action_asset.h"
#include "platform/input/input_system.h"
#include "player/controller.h"
#include "player/input/input_manager.h"

namespace fl {
namespace {

// Picks one instead of adding, so keys and stick together never push further than the stronger of
// them; a tie goes to a.
Vec2 Stronger(Vec2 a, Vec2 b) { return glm::length(b) > glm::length(a) ? b : a; }

std::unique_ptr<InputActionAsset> MakeDesktopActions() {
  using T = InputActionType;
  using C = InputControlType;
  auto asset = std::make_unique<InputActionAsset>("DesktopControls");
  InputActionMap& map = asset->AddActionMap("Desktop");
  map.AddAction("Walk", T::PassThrough, C::Vector2).AddBinding("<Gamepad>/leftStick");
  map.AddAction("Turn", T::PassThrough, C::Vector2).AddBinding("<Mouse>/delta");
  map.AddAction("TurnStick", T::PassThrough, C::Vector2).AddBinding("<Gamepad>/rightStick");
  map.AddAction("PadJump", T::Button, C::Button).AddBinding("<Gamepad>/buttonSouth");
  map.AddAction("PadUse", T::Button, C::Button).AddBinding("<Gamepad>/buttonWest");
  map.AddAction("PadRun", T::Button, C::Button).AddBinding("<Gamepad>/leftStickPress");
  map.AddAction("PadTools", T::Button, C::Button).AddBinding("<Gamepad>/buttonNorth");
  map.AddAction("PadMenu", T::Button, C::Button).AddBinding("<Gamepad>/start");
  return asset;
}

// The instance is looked up at each press, so the listeners keep no pointer to a player, and a
// press without one does nothing.
void WithController(const std::function<void(Controller&)>& f) {
  if (Controller* c = Controller::Instance()) f(*c);
}

void WithInput(const std::function<void(InputManager&)>& f) {
  if (InputManager* m = InputManager::Instance()) f(*m);
}

}  // namespace

DesktopControls::DesktopControls() = default;
DesktopControls::~DesktopControls() = default;

void DesktopControls::Awake() {
  actions_ = MakeDesktopActions();
  ListenToButtons();
}

void DesktopControls::OnEnable() {
  if (actions_) actions_->Enable();
}

void DesktopControls::OnDisable() {
  if (actions_) actions_->Disable();
  // Update will not run to let the mouse go, so it is released here.
  SetMouseCaptured(false);
}

// The buttons go the way the keyboard's keys go through the input router.
void DesktopControls::ListenToButtons() {
  // The result is dereferenced unchecked: every name used below must be one that
  // MakeDesktopActions adds.
  const auto on = [this](std::string_view name) -> InputAction& { return *actions_->FindAction(name); };
  // On a screen the bottom button presses the pointer; only in the flat does it jump.
  on("PadJump").performed.Add([](const InputCallbackContext&) {
    if (FreePlay()) WithController([](Controller& c) { c.Jump(); });
  });
  // Not gated by FreePlay as the jump is; Controller::Action itself refuses while disabled.
  on("PadUse").performed.Add([](const InputCallbackContext&) { WithController([](Controller& c) { c.Action(); }); });
  on("PadRun").performed.Add([](const InputCallbackContext&) { WithController([](Controller& c) { c.Run(); }); });
  on("PadRun").cancelled.Add([](const InputCallbackContext&) { WithController([](Controller& c) { c.Walk(); }); });
  on("PadTools").performed.Add([](const InputCallbackContext&) {
    WithInput([](InputManager& m) { m.SelectorOpen(); });
  });
  on("PadMenu").performed.Add([](const InputCallbackContext&) { WithInput([](InputManager& m) { m.Paused(); }); });
}

// Decided anew each frame, so a screen that opens frees the mouse and closing it takes the mouse
// back without either being told.
void DesktopControls::Update() { SetMouseCaptured(holdMouse && FreePlay() && !GameInputHeld()); }

Vec2 DesktopControls::Walk() const {
  const InputManager* input = InputManager::Instance();
  const Vec2 keys = input ? input->move : Vec2(0, 0);
  const Vec2 stick = actions_ ? actions_->FindAction("Walk")->ReadValue<Vec2>() : Vec2(0, 0);
  return Stronger(keys, stick);
}

Vec2 DesktopControls::LookDrag() const {
  if (!actions_ || !FreePlay()) return {0, 0};
  const Vec2 mouse = actions_->FindAction("Turn")->ReadValue<Vec2>() * mouseDragScale;
  // The mouse reports distance moved, but the stick reports a position, so only the stick is
  // multiplied by time: fully pushed at 60 frames a second it gives 420 / 60 = 7 drag pixels a
  // frame. Unscaled time keeps the turn independent of timeScale.
  const Vec2 stick = actions_->FindAction("TurnStick")->ReadValue<Vec2>() * stickTurnRate * time().unscaledDeltaTime;
  return mouse + stick;
}

bool DesktopControls::FreePlay() {
  const InputManager* m = InputManager::Instance();
  const Controller* c = Controller::Instance();
  // A missing manager or player counts as not playing, so nothing is captured or turned in a scene
  // without them.
  return m && c && c->isActiveAndEnabled() && m->Mode() == InputMode::FreePlay;
}

}  // namespace fl

using fl::DesktopControls;

FL_REGISTER(DesktopControls) {
  FL_FIELD(mouseDragScale);
  FL_FIELD(stickTurnRate);
  FL_FIELD(holdMouse);
}
