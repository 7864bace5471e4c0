/*
 * Actions arrive as callbacks that Awake binds by name. Some act at once, such as jump, run and
 * escape, while move and look are stored and handed to the controller on each Update. Paused
 * closes a screen by sending it a message instead of switching it off, and what is open is read
 * from the screens' active state. When no screen is up, escape falls through to TogglePause, which
 * changes the time scale, the controller, the pause screen and the on-screen controls together.
 */
#include "player/input_manager.h"

#include "frame/pause.h"
#include "money/alerts.h"
#include "platform/core/reflection.h"
#include "platform/input/input_action_asset.h"
#include "player/controller.h"
#include "player/input_actions.h"

namespace fl {
namespace {

constexpr int kAlertNotNow = 2;
constexpr int kAlertTaskCancelled = 3;
constexpr float kPhoneCooldown = 1.5f;  // game seconds
constexpr float kLookScale = 10;

// A screen that was not set counts as closed, and so does one whose parent is inactive.
bool IsUp(const SceneObject* o) { return o && o->activeInHierarchy(); }

void ShowControls(SceneObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

void RaiseInputAlert(int id) {
  if (Alerts* alerts = Alerts::Instance()) alerts->SetAlert(id);
}

}  // namespace

// Constructor and destructor are defined here, where input_action_asset.h is included, because
// destroying the unique_ptr member needs the complete InputActionAsset type.
InputManager::InputManager() = default;
InputManager::~InputManager() = default;

template <class F>
void InputManager::WithController(F&& f) const {
  if (controller) f(*controller);
}

void InputManager::Awake() {
  inputAction = MakeInputActions();
  ListenToActions();
}

void InputManager::OnEnable() {
  if (inputAction) inputAction->Enable();
}

void InputManager::OnDisable() {
  if (inputAction) inputAction->Disable();
}

void InputManager::ListenToActions() {
  // Each name bound below must be an action of the asset, as the lookup is dereferenced directly.
  // The callbacks capture this; the asset they are added to is owned by this component.
  auto on = [this](std::string_view name) -> InputAction& { return *inputAction->FindAction(name); };
  on("Selector").performed.Add([this](const InputCallbackContext&) { SelectorOpen(); });
  on("Action").performed.Add([this](const InputCallbackContext&) { WithController([](Controller& c) { c.Action(); }); });
  on("Jump").performed.Add([this](const InputCallbackContext&) { WithController([](Controller& c) { c.Jump(); }); });
  on("Move").performed.Add([this](const InputCallbackContext& c) { move = c.value; });
  // Update passes move on each frame, so without this reset the player would keep walking after
  // the input ends.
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
  // Keeps just the direction: 0.4 becomes 1, -3 becomes -1 and 0 stays 0.
  scroll = _scroll > 0 ? 1.0f : (_scroll < 0 ? -1.0f : 0.0f);
  // Clears the stored value and not just this frame's, so an old look does not turn the view once
  // the wheel or the picker closes.
  if (IsUp(UserSelector) || IsUp(ColorSelector)) look = {0, 0, 0};
  WithController([this](Controller& c) {
    c.Look(Vec2(look.x, look.y) * kLookScale);
    c.Movement(move);
  });
}

// Tested in the same order as Paused closes the screens, so the mode fits the screen escape would
// act on. GameIsPaused comes last: a screen that is up outranks the pause.
InputMode InputManager::Mode() const {
  if (IsUp(_PhoneObject)) return InputMode::Phone;
  if (TaskScreenBlocksPhone()) return InputMode::TaskScreen;
  if (IsUp(UserSelector) || IsUp(ColorSelector)) return InputMode::Selector;
  if (IsUp(DesktopScreen)) return InputMode::TaskScreen;
  return GameIsPaused ? InputMode::Paused : InputMode::FreePlay;
}

void InputManager::SelectorOpen() {
  if (!UserSelector || UserSelector->activeSelf()) return;
  UserSelector->SetActive(true);
  ShowControls(JoySticks, false);
}

// DesktopScreen is left out, so the phone can be opened over the desktop.
bool InputManager::TaskScreenBlocksPhone() const {
  return IsUp(SleepScreen) || IsUp(WashingScreen) || IsUp(ToiletScreen) || IsUp(FridgeScreen);
}

void InputManager::Phone() {
  if (TaskScreenBlocksPhone()) {
    RaiseInputAlert(kAlertNotNow);
    return;
  }
  // A press at 10 s sets PhoneRate to 11.5; presses up to and including 11.5 are ignored, whether
  // they would open or close the phone. A press refused by a task screen returns earlier and
  // starts no wait.
  if (time().time <= PhoneRate) return;
  PhoneRate = static_cast<float>(time().time) + kPhoneCooldown;
  if (!_PhoneObject) return;
  if (_PhoneObject->activeInHierarchy()) {
    _PhoneObject->SendMessage("OnClose");
    ShowControls(JoySticks, true);
  } else {
    _PhoneObject->SetActive(true);
  }
}

// The first screen that is up, in this order, is the one escape closes.
void InputManager::Paused() {
  if (Loading()) return;
  if (IsUp(_PhoneObject)) {
    _PhoneObject->SendMessage("OnClose");
  } else if (IsUp(SleepScreen) || IsUp(WashingScreen) || IsUp(ToiletScreen)) {
    SceneObject* task = IsUp(SleepScreen) ? SleepScreen : (IsUp(WashingScreen) ? WashingScreen : ToiletScreen);
    task->SendMessage("Cancel");
    RaiseInputAlert(kAlertTaskCancelled);
  } else if (IsUp(FridgeScreen)) {
    FridgeScreen->SendMessage("OnClose");
  } else if (IsUp(UserSelector)) {
    UserSelector->SendMessage("Disable");
  } else if (IsUp(ColorSelector)) {
    ColorSelector->SendMessage("Disable");
  } else if (IsUp(DesktopScreen)) {
    DesktopScreen->SendMessage("Disable");
  } else {
    TogglePause();
  }
}

void InputManager::TogglePause() {
  GameIsPaused = !GameIsPaused;
  // Resuming sets the scale to 1, not to what it was before the pause.
  world().time().timeScale = GameIsPaused ? 0.0f : 1.0f;
  SetControllerEnabled(!GameIsPaused);
  if (pause) {
    if (GameIsPaused) {
      pause->Paused();
    } else {
      pause->UnPause();
    }
  }
  ShowControls(JoySticks, !GameIsPaused);
}

// While a loading screen is up the scene is on its way out: escape must not pause or resume it.
bool InputManager::Loading() const { return pause && IsUp(pause->LoadingScreen); }

void InputManager::SetControllerEnabled(bool enabled) const {
  if (controller) controller->SetEnabled(enabled);
}

}  // namespace fl

using fl::InputManager;

FL_REGISTER(InputManager) {
  c.Field("JoySticks", &InputManager::JoySticks);
  c.Field("move", &InputManager::move);
  c.Field("look", &InputManager::look);
  c.Field("_scroll", &InputManager::_scroll);
  c.Field("scroll", &InputManager::scroll);
  c.Field("controller", &InputManager::controller);
  c.Field("pause", &InputManager::pause);
  c.Field("GameIsPaused", &InputManager::GameIsPaused);
  c.Field("UserSelector", &InputManager::UserSelector);
  c.Field("ColorSelector", &InputManager::ColorSelector);
  c.Field("mousePosition", &InputManager::mousePosition);
  c.Field("_PhoneObject", &InputManager::_PhoneObject);
  c.Field("PhoneRate", &InputManager::PhoneRate);
  c.Field("SleepScreen", &InputManager::SleepScreen);
  c.Field("WashingScreen", &InputManager::WashingScreen);
  c.Field("ToiletScreen", &InputManager::ToiletScreen);
  c.Field("FridgeScreen", &InputManager::FridgeScreen);
  c.Field("DesktopScreen", &InputManager::DesktopScreen);
  c.Op("Phone", &InputManager::Phone);
  c.Op("Paused", &InputManager::Paused);
  c.Op("SelectorOpen", &InputManager::SelectorOpen);
}

namespace {

// The action set is read as its name; it is made by the component, never set from outside.
const bool kInputActionIsReadOnly = [] {
  fl::ClassInfo& info = fl::RegisterClassInfo("InputManager", typeid(InputManager));
  // Added by hand because the getter gives the asset's name, not the pointer. It tests for null
  // since inputAction is unset until Awake; the setter changes nothing and returns the refusal as
  // text.
  info.fields.push_back(fl::FieldInfo{
      "inputAction",
      [](const fl::Component& c) {
        const auto& m = static_cast<const InputManager&>(c);
        return fl::Value(m.inputAction ? m.inputAction->name() : std::string());
      },
      [](fl::Component&, const fl::Value&) { return std::string("inputAction is read-only"); }});
  return true;
}();

}  // namespace
