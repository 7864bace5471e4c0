/*
 * Gives each input test its own world and its own enabled set of actions, and records what those
 * actions report. ResetInput runs before and after every InputWorld test because input state is
 * global and outlives the fixture object. A test feeds input through Send or the driver functions,
 * advances time with Frame, then reads the action's value or the lines a Listening gathered.
 */
#pragma once
// A world with the input system, the game's own action set, and synthetic device events.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/device_event.h"
#include "platform/input/input_action_asset.h"
#include "platform/input/input_system.h"

namespace fl::testing {

// The game's action set, binding for binding.
inline std::unique_ptr<InputActionAsset> GameActions() {
  using T = InputActionType;
  using C = InputControlType;
  auto asset = std::make_unique<InputActionAsset>("InputActions");
  InputActionMap& map = asset->AddActionMap("Gameplay");
  map.AddAction("Action", T::Button, C::Button).AddBinding("<Keyboard>/e", "Keyboard");
  map.AddAction("Move", T::PassThrough, C::Vector2)
      .AddCompositeBinding("2DVector(mode=2)", "WASD", "Keyboard")
      .With("up", "<Keyboard>/w", "Keyboard")
      .With("down", "<Keyboard>/s", "Keyboard")
      .With("left", "<Keyboard>/a", "Keyboard")
      .With("right", "<Keyboard>/d", "Keyboard");
  // Declared as a Button but bound to two-axis controls. The driver test hears it as "performed
  // 5,0", so valueKind() is Vector2 for it despite the declared control type.
  map.AddAction("Look", T::Button, C::Button)
      .AddBinding("<Mouse>/delta", "Keyboard")
      .AddBinding("<Gamepad>/rightStick", "Keyboard");
  map.AddAction("Run", T::Button, C::Button).AddBinding("<Keyboard>/shift", "Keyboard");
  map.AddAction("Jump", T::Button, C::Button).AddBinding("<Keyboard>/space", "Keyboard");
  map.AddAction("Selector", T::Button, C::Button).AddBinding("<Keyboard>/tab", "Keyboard");
  // Both sides of the axis are bound to the same signed wheel control.
  map.AddAction("Scroll", T::PassThrough, C::Any)
      .AddCompositeBinding("1DAxis(whichSideWins=1)", "1D Axis")
      .With("negative", "<Mouse>/scroll/y", "Keyboard")
      .With("positive", "<Mouse>/scroll/y", "Keyboard");
  map.AddAction("esc", T::Button, C::Button).AddBinding("<Keyboard>/escape", "Keyboard");
  map.AddAction("Aim", T::Value, C::Vector2).AddBinding("<Mouse>/position", "Keyboard");
  asset->AddControlScheme("Gamepad", "Gamepad").WithRequiredDevice("<Gamepad>");
  asset->AddControlScheme("Keyboard", "Keyboard");
  return asset;
}

inline DeviceEvent KeyEvent(std::string_view key, bool down) { return DeviceEvent::Key(key, down); }
inline DeviceEvent MotionEvent(int x, int y, int dx, int dy) { return DeviceEvent::MouseMotion(x, y, dx, dy); }
inline DeviceEvent WheelEvent(float notches) { return DeviceEvent::Wheel(notches); }
inline DeviceEvent PadAxisEvent(int pad, PadAxis axis, float value) { return DeviceEvent::PadMotion(pad, axis, value); }
inline DeviceEvent PadRemovedEvent(int pad) { return DeviceEvent::PadRemoved(pad); }
inline DeviceEvent FocusLostEvent() { return DeviceEvent::FocusLost(); }

// What an action told its listeners, one line per call: "performed 1", "performed 0,1".
class Listening {
 public:
  // The callbacks capture this, so the object must stay where it is and outlive any further call
  // from the action.
  explicit Listening(InputAction& action) {
    action.started.Add([this](const InputCallbackContext& c) { Note("started", c); });
    action.performed.Add([this](const InputCallbackContext& c) { Note("performed", c); });
    action.cancelled.Add([this](const InputCallbackContext& c) { Note("cancelled", c); });
  }
  // Empties the list as it hands it over, so each check sees only what was heard since the one
  // before.
  std::vector<std::string> Take() { return std::exchange(heard_, {}); }

 private:
  void Note(const char* what, const InputCallbackContext& c) {
    std::ostringstream line;
    line << what;
    // A cancelled line carries no value. Otherwise x is written, and y only for two-axis actions:
    // a wheel press of -120 gives "performed -120".
    if (c.phase != InputActionPhase::Cancelled) {
      line << ' ' << c.value.x;
      if (c.action.valueKind() == ControlKind::Vector2) line << ',' << c.value.y;
    }
    heard_.push_back(line.str());
  }
  std::vector<std::string> heard_;
};

using Heard = std::vector<std::string>;

class InputWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLogEcho(false);
    ResetInput();
    InstallInput(world);
    actions = GameActions();
    actions->Enable();
  }
  void TearDown() override { ResetInput(); }

  void Send(const DeviceEvent& e) { HandleInputEvent(e); }
  void Frame() { world.Frame(1.0 / 60); }
  // Dereferences the lookup directly, so the name must exist in the set; try unknown names through
  // PressAction, which reports them as text.
  InputAction& Action(std::string_view name) { return *actions->FindAction(name); }

  // Declared before actions, so the actions are destroyed while the world still exists.
  World world;
  std::unique_ptr<InputActionAsset> actions;
};

}  // namespace fl::testing
