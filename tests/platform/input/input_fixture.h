/*
 * Feeds made-up device events to the input handler and turns what the actions report into short
 * lines of text a test can compare. SetUp clears the input state first, then installs input into
 * the fixture's world and enables a newly made action set; a test sends events, runs frames and
 * reads what a Listening has gathered. The input state lives outside the fixture, so TearDown
 * clears it again for the next test.
 */
#pragma once
// A world with the input system, the game's own action set, and synthetic device events.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "kit/input_actions.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/device_event.h"
#include "platform/input/input_action_asset.h"
#include "platform/input/input_system.h"

namespace fl::testing {

// The game's own action set, as the input routing makes it.
inline std::unique_ptr<InputActionAsset> GameActions() { return MakeInputActions(); }

inline DeviceEvent KeyEvent(std::string_view key, bool down) { return DeviceEvent::Key(key, down); }
inline DeviceEvent MotionEvent(int x, int y, int dx, int dy) { return DeviceEvent::MouseMotion(x, y, dx, dy); }
inline DeviceEvent WheelEvent(float notches) { return DeviceEvent::Wheel(notches); }
inline DeviceEvent PadAxisEvent(int pad, PadAxis axis, float value) { return DeviceEvent::PadMotion(pad, axis, value); }
inline DeviceEvent PadRemovedEvent(int pad) { return DeviceEvent::PadRemoved(pad); }
inline DeviceEvent FocusLostEvent() { return DeviceEvent::FocusLost(); }

// What an action told its listeners, one line per call: "performed 1", "performed 0,1".
class Listening {
 public:
  // The callbacks hold this object's address, so it must stay where it was made and outlive the
  // action's last call; a copy would hear nothing.
  explicit Listening(InputAction& action) {
    action.started.Add([this](const InputCallbackContext& c) { Note("started", c); });
    action.performed.Add([this](const InputCallbackContext& c) { Note("performed", c); });
    action.cancelled.Add([this](const InputCallbackContext& c) { Note("cancelled", c); });
  }
  // Empties the list as it hands it over, so each check sees only what came since the one before.
  std::vector<std::string> Take() { return std::exchange(heard_, {}); }

 private:
  void Note(const char* what, const InputCallbackContext& c) {
    std::ostringstream line;
    line << what;
    // A cancelled call is noted without a value. The y part is written only for Vector2 actions,
    // so a button's line stays "performed 1".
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
  InputAction& Action(std::string_view name) { return *actions->FindAction(name); }

  World world;
  std::unique_ptr<InputActionAsset> actions;
};

}  // namespace fl::testing
