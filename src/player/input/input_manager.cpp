#include "player/input/input_manager.h"

#include "kit/controller_pointer.h"
#include "kit/messages.h"
#include "kit/services/notices.h"
#include "kit/services/pause_menu.h"
#include "kit/show.h"
#include "kit/timed_task.h"
#include "platform/core/reflection.h"
#include "platform/input/input_action_asset.h"
#include "platform/input/input_devices.h"
#include "platform/input/input_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/virtual_pointer.h"
#include "player/controller.h"
#include "player/input/input_actions.h"

namespace fl {
namespace {

constexpr float kPhoneCooldown = 1.5f;  // game seconds
constexpr float kLookScale = 10;

bool IsUp(const SceneObject* o) { return o && o->activeInHierarchy(); }

}  // namespace

InputManager::InputManager() = default;
InputManager::~InputManager() = default;

template <class F>
void InputManager::WithController(F&& f) const {
  if (controller) f(*controller);
}

void InputManager::Awake() {
  inputAction = MakeInputActions();
  ListenToActions();
  UseControllerPointer(world());
}

void InputManager::OnEnable() {
  if (inputAction) inputAction->Enable();
}

void InputManager::OnDisable() {
  if (inputAction) inputAction->Disable();
  SetVirtualPointerOn(world(), false);
}

void InputManager::OnApplicationPause(bool paused) {
  if (paused && Mode() == InputMode::FreePlay && !Loading()) TogglePause();
}

void InputManager::ListenToActions() {
  auto on = [this](std::string_view name) -> InputAction& { return *inputAction->FindAction(name); };
  on("Selector").performed.Add([this](const InputCallbackContext&) { SelectorOpen(); });
  on("Action").performed.Add(
      [this](const InputCallbackContext&) { WithController([](Controller& c) { c.Action(); }); });
  on("Jump").performed.Add([this](const InputCallbackContext&) { WithController([](Controller& c) { c.Jump(); }); });
  on("Move").performed.Add([this](const InputCallbackContext& c) { move = c.value; });
  on("Move").cancelled.Add([this](const InputCallbackContext&) { move = {0, 0}; });
  on("Look").performed.Add([this](const InputCallbackContext& c) { look = {c.value.x, c.value.y, 0}; });
  on("Look").cancelled.Add([this](const InputCallbackContext&) { look = {0, 0, 0}; });
  on("Scroll").performed.Add([this](const InputCallbackContext& c) { _scroll = c.value.x; });
  on("Run").performed.Add([this](const InputCallbackContext&) { WithController([](Controller& c) { c.Run(); }); });
  on("Run").cancelled.Add([this](const InputCallbackContext&) { WithController([](Controller& c) { c.Walk(); }); });
  on("esc").performed.Add([this](const InputCallbackContext&) { Paused(); });
  on("Aim").performed.Add([this](const InputCallbackContext& c) { mousePosition = c.value; });
  on("Aim").cancelled.Add([this](const InputCallbackContext&) { mousePosition = {0, 0}; });
}

// The controller walks and looks by the on-screen controls; these hand-overs only keep it told.
void InputManager::Update() {
  scroll = _scroll > 0 ? 1.0f : (_scroll < 0 ? -1.0f : 0.0f);
  if (IsUp(UserSelector) || IsUp(ColorSelector)) look = {0, 0, 0};
  WithController([this](Controller& c) {
    c.Look(Vec2(look.x, look.y) * kLookScale);
    c.Movement(move);
  });
  RoutePadPointer();
  DrawTouchControls();
}

// Every screen the routing knows has buttons, and so does every screen that joins it later.
// While the controller steers the pointer, the pointer position is where it has put it. An advert
// over the game is closed with the pointer too.
void InputManager::RoutePadPointer() {
  SetVirtualPointerOn(world(), Mode() != InputMode::FreePlay || GameInputHeld());
  if (VirtualPointerShown(world())) {
    mousePosition = VirtualPointerPosition(world()) * CurrentUiScale(world()).pixelsPerUnit;
  }
}

void InputManager::DrawTouchControls() const {
  CanvasGroup* group = JoySticks ? JoySticks->GetComponent<CanvasGroup>() : nullptr;
  if (group) group->alpha = InputDevices::Get().lastUsed() == InputDeviceKind::Touchscreen ? 1.0f : 0.0f;
}

bool InputManager::TimeStopped() const { return time().timeScale <= 0; }

InputMode InputManager::Mode() const {
  if (IsUp(_PhoneObject)) return InputMode::Phone;
  if (TaskScreenBlocksPhone()) return InputMode::TaskScreen;
  if (IsUp(UserSelector) || IsUp(ColorSelector)) return InputMode::Selector;
  if (IsUp(DesktopScreen)) return InputMode::TaskScreen;
  return GameIsPaused ? InputMode::Paused : InputMode::FreePlay;
}

bool InputManager::AtTheComputer() const { return IsUp(DesktopScreen); }

const InputAction* InputManager::FindAction(std::string_view name) const {
  return inputAction ? inputAction->FindAction(name) : nullptr;
}

// The tool wheel belongs to the flat: seated at the computer the desk's screens have the player.
void InputManager::SelectorOpen() {
  if (!UserSelector || UserSelector->activeSelf() || TimeStopped() || AtTheComputer()) return;
  UserSelector->SetActive(true);
  Hide(JoySticks);
}

bool InputManager::TaskScreenBlocksPhone() const {
  return IsUp(SleepScreen) || IsUp(WashingScreen) || IsUp(ToiletScreen) || IsUp(FridgeScreen);
}

void InputManager::Phone() {
  if (TimeStopped()) return;
  if (TaskScreenBlocksPhone()) {
    RaiseAlert(alert::kNotNow);
    return;
  }
  if (time().time <= PhoneRate) return;
  PhoneRate = static_cast<float>(time().time) + kPhoneCooldown;
  if (!_PhoneObject) return;
  if (_PhoneObject->activeInHierarchy()) {
    _PhoneObject->SendMessage(msg::kOnClose);
    Show(JoySticks);
  } else {
    _PhoneObject->SetActive(true);
  }
}

// The first screen that is up, in this order, is the one escape closes.
void InputManager::Paused() {
  if (Loading()) return;
  if (IsUp(_PhoneObject)) {
    _PhoneObject->SendMessage(msg::kOnClose);
  } else if (IsUp(SleepScreen) || IsUp(WashingScreen) || IsUp(ToiletScreen)) {
    SceneObject* task = IsUp(SleepScreen) ? SleepScreen : (IsUp(WashingScreen) ? WashingScreen : ToiletScreen);
    // A task already done closes as done; only one under way is cancelled.
    const bool done = TimedTask::DoneOn(task);
    task->SendMessage(msg::kCancel);
    if (!done) RaiseAlert(alert::kTaskCancelled);
  } else if (IsUp(FridgeScreen)) {
    FridgeScreen->SendMessage(msg::kOnClose);
  } else if (IsUp(UserSelector)) {
    UserSelector->SendMessage(msg::kDisable);
  } else if (IsUp(ColorSelector)) {
    ColorSelector->SendMessage(msg::kDisable);
  } else if (IsUp(DesktopScreen)) {
    DesktopScreen->SendMessage(msg::kDisable);
  } else {
    TogglePause();
  }
}

void InputManager::TogglePause() {
  GameIsPaused = !GameIsPaused;
  world().time().timeScale = GameIsPaused ? 0.0f : 1.0f;
  SetControllerEnabled(!GameIsPaused);
  if (pause) {
    if (GameIsPaused) {
      pause->Paused();
    } else {
      pause->UnPause();
    }
  }
  SetShown(JoySticks, !GameIsPaused);
}

// While a loading screen is up the scene is on its way out: escape must not pause or resume it.
bool InputManager::Loading() const { return pause && pause->Loading(); }

void InputManager::SetControllerEnabled(bool enabled) const {
  if (controller) controller->SetEnabled(enabled);
}

}  // namespace fl

using fl::InputManager;

FL_REGISTER(InputManager) {
  FL_FIELD(JoySticks);
  FL_FIELD(move);
  FL_FIELD(look);
  FL_FIELD(_scroll);
  FL_FIELD(scroll);
  FL_FIELD(controller);
  FL_FIELD(pause);
  FL_FIELD(GameIsPaused);
  FL_FIELD(UserSelector);
  FL_FIELD(ColorSelector);
  FL_FIELD(mousePosition);
  FL_FIELD(_PhoneObject);
  FL_FIELD(PhoneRate);
  FL_FIELD(SleepScreen);
  FL_FIELD(WashingScreen);
  FL_FIELD(ToiletScreen);
  FL_FIELD(FridgeScreen);
  FL_FIELD(DesktopScreen);
  FL_OP(Phone);
  FL_OP(Paused);
  FL_OP(SelectorOpen);
  // The action set is read as its name; it is made by the component, never set from outside.
  c.Reported(
      "inputAction", [](const InputManager& m) { return m.inputAction ? m.inputAction->name() : std::string(); },
      "inputAction is read-only");
}
