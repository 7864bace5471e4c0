/*
 * Turns the game's input actions into calls on the controller and the screens, and works out which
 * mode the game is in. screens_ runs parallel to ModalScreens(): the same index is the same
 * screen, and the order is escape's precedence, so Mode and Paused both go by the first one that
 * is up. Awake makes the action set before OnEnable switches it on. Pausing goes through
 * TogglePause, which keeps the flag, time, controller, menu and on-screen controls in step.
 */
#include "player/input/input_manager.h"

#include "kit/controller_pointer.h"
#include "kit/input_actions.h"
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

namespace fl {
namespace {

constexpr float kPhoneCooldown = 1.5f;  // game seconds
constexpr float kLookScale = 10;

bool IsUp(const SceneObject* o) { return o && o->activeInHierarchy(); }

}  // namespace

// One empty slot per screen registered by now. The loops below stop at the shorter list, so a
// screen registered later is passed over rather than read out of range.
InputManager::InputManager() : screens_(ModalScreens().size(), nullptr) {}
InputManager::~InputManager() = default;

template <class F>
void InputManager::WithController(F&& f) const {
  if (controller) f(*controller);
}

void InputManager::Awake() {
  inputAction = MakeInputActions();
  // Must follow the line above, since the listeners are attached to the actions of the set just
  // made.
  ListenToActions();
  UseControllerPointer(world());
}

void InputManager::OnEnable() {
  if (inputAction) inputAction->Enable();
}

void InputManager::OnDisable() {
  if (inputAction) inputAction->Disable();
  // Update no longer runs to steer the pointer, so it is put away here.
  SetVirtualPointerOn(world(), false);
}

void InputManager::OnApplicationPause(bool paused) {
  // Only from free play, because a toggle while already paused would resume the game. Coming back
  // does nothing, so the game stays paused until the player resumes it.
  if (paused && Mode() == InputMode::FreePlay && !Loading()) TogglePause();
}

void InputManager::ListenToActions() {
  auto on = [this](std::string_view name) -> InputAction& { return *inputAction->FindAction(name); };
  on("Selector").performed.Add([this](const InputCallbackContext&) { SelectorOpen(); });
  on("Action").performed.Add(
      [this](const InputCallbackContext&) { WithController([](Controller& c) { c.Action(); }); });
  on("Jump").performed.Add([this](const InputCallbackContext&) { WithController([](Controller& c) { c.Jump(); }); });
  on("Move").performed.Add([this](const InputCallbackContext& c) { move = c.value; });
  // Values are kept between events, so without this a released key would leave the player walking.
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
  // Keeps only the direction: 120 becomes 1, -0.5 becomes -1 and 0 stays 0.
  scroll = _scroll > 0 ? 1.0f : (_scroll < 0 ? -1.0f : 0.0f);
  // Done before the hand-over below, so the controller is given no look while the wheel is up.
  if (AnyUpOfMode(InputMode::Selector)) look = {0, 0, 0};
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
    // Converts from canvas units to pixels: at 2 pixels per unit, (100, 50) becomes (200, 100).
    mousePosition = VirtualPointerPosition(world()) * CurrentUiScale(world()).pixelsPerUnit;
  }
}

void InputManager::DrawTouchControls() const {
  CanvasGroup* group = JoySticks ? JoySticks->GetComponent<CanvasGroup>() : nullptr;
  // Made transparent, not inactive: Controller reads even the keyboard's walk only while its
  // joystick is active, so switching the controls off would stop a desktop player too.
  if (group) group->alpha = InputDevices::Get().lastUsed() == InputDeviceKind::Touchscreen ? 1.0f : 0.0f;
}

bool InputManager::TimeStopped() const { return time().timeScale <= 0; }

// screen may be null when the caller wants only the entry; it is written only when a screen is
// found.
const ModalScreen* InputManager::FirstUp(SceneObject** screen) const {
  const std::vector<ModalScreen>& registered = ModalScreens();
  for (size_t i = 0; i < registered.size() && i < screens_.size(); ++i) {
    if (!IsUp(screens_[i])) continue;
    if (screen) *screen = screens_[i];
    return &registered[i];
  }
  return nullptr;
}

// The member pointer chooses which flag of the entry counts, so AtTheComputer and
// TaskScreenBlocksPhone share one search.
bool InputManager::AnyUp(bool ModalScreen::*flag) const {
  const std::vector<ModalScreen>& registered = ModalScreens();
  for (size_t i = 0; i < registered.size() && i < screens_.size(); ++i) {
    if (registered[i].*flag && IsUp(screens_[i])) return true;
  }
  return false;
}

// Looks at all the screens, not just the first one up, so it finds a selector even when a screen
// of higher precedence hides it from Mode().
bool InputManager::AnyUpOfMode(InputMode mode) const {
  const std::vector<ModalScreen>& registered = ModalScreens();
  for (size_t i = 0; i < registered.size() && i < screens_.size(); ++i) {
    if (registered[i].mode == mode && IsUp(screens_[i])) return true;
  }
  return false;
}

// Null means either an unknown name or a registered screen that has no object set.
SceneObject* InputManager::Screen(std::string_view name) const {
  const std::vector<ModalScreen>& registered = ModalScreens();
  for (size_t i = 0; i < registered.size() && i < screens_.size(); ++i) {
    if (registered[i].name == name) return screens_[i];
  }
  return nullptr;
}

// An unknown name is ignored, and a null screen empties the slot.
void InputManager::SetScreen(std::string_view name, SceneObject* screen) {
  const std::vector<ModalScreen>& registered = ModalScreens();
  for (size_t i = 0; i < registered.size() && i < screens_.size(); ++i) {
    if (registered[i].name == name) screens_[i] = screen;
  }
}

SceneObject* InputManager::PhoneScreen() const {
  const std::vector<ModalScreen>& registered = ModalScreens();
  for (size_t i = 0; i < registered.size() && i < screens_.size(); ++i) {
    if (registered[i].mode == InputMode::Phone) return screens_[i];
  }
  return nullptr;
}

InputMode InputManager::Mode() const {
  // A screen outranks the pause: if both are up, the mode is the screen's.
  if (const ModalScreen* up = FirstUp(nullptr)) return up->mode;
  return GameIsPaused ? InputMode::Paused : InputMode::FreePlay;
}

bool InputManager::AtTheComputer() const { return AnyUp(&ModalScreen::stopsController); }

const InputAction* InputManager::FindAction(std::string_view name) const {
  return inputAction ? inputAction->FindAction(name) : nullptr;
}

// The tool wheel belongs to the flat: seated at the computer the desk's screens have the player.
void InputManager::SelectorOpen() {
  SceneObject* wheel = Screen(kToolWheel);
  if (!wheel || wheel->activeSelf() || TimeStopped() || AtTheComputer()) return;
  wheel->SetActive(true);
  Hide(JoySticks);
}

bool InputManager::TaskScreenBlocksPhone() const { return AnyUp(&ModalScreen::blocksPhone); }

void InputManager::Phone() {
  if (TimeStopped()) return;
  // Refused before the cooldown is touched, so the player can try again as soon as the task screen
  // is gone.
  if (TaskScreenBlocksPhone()) {
    RaiseAlert(alert::kNotNow);
    return;
  }
  if (time().time <= PhoneRate) return;
  // A press at 10 seconds blocks the next until after 11.5, for closing as well as opening.
  PhoneRate = static_cast<float>(time().time) + kPhoneCooldown;
  SceneObject* phone = PhoneScreen();
  if (!phone) return;
  if (phone->activeInHierarchy()) {
    // The phone is told to close rather than switched off here, so that it can do its own closing
    // work.
    phone->SendMessage(msg::kOnClose);
    Show(JoySticks);
  } else {
    phone->SetActive(true);
  }
}

// The first registered screen that is up, by escape's precedence, is the one escape closes.
void InputManager::Paused() {
  if (Loading()) return;
  SceneObject* screen = nullptr;
  const ModalScreen* up = FirstUp(&screen);
  if (!up) {
    TogglePause();
    return;
  }
  // A task already done closes as done; only one under way raises its alert.
  const bool done = TimedTask::DoneOn(screen);
  screen->SendMessage(up->escape);
  // A negative escapeAlert means this screen has none to raise.
  if (up->escapeAlert >= 0 && !done) RaiseAlert(up->escapeAlert);
}

void InputManager::TogglePause() {
  // Flipped first, because every step below takes its direction from the new value. Resuming sets
  // timeScale to 1, not to whatever it was before the pause.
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
  // On resuming, the controls come back here whatever hid them.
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
  FL_FIELD(mousePosition);
  FL_FIELD(PhoneRate);
  // Each registered modal screen under its own name.
  for (const fl::ModalScreen& screen : fl::ModalScreens()) {
    // Copied and captured by value, since both accessors are called long after this loop's
    // variable is gone.
    const std::string name(screen.name);
    c.Property(
        name, [name](const InputManager& m) { return m.Screen(name); },
        [name](InputManager& m, fl::SceneObject* o) { m.SetScreen(name, o); });
  }
  FL_OP(Phone);
  FL_OP(Paused);
  FL_OP(SelectorOpen);
  // The action set is read as its name; it is made by the component, never set from outside.
  c.Reported(
      "inputAction", [](const InputManager& m) { return m.inputAction ? m.inputAction->name() : std::string(); },
      "inputAction is read-only");
}
