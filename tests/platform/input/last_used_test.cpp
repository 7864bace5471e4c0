// The input last used: what the player did most recently with intent. Letting go, a resting
// stick's drift and a mouse that did not move leave it as it was.
#include <vector>

#include "platform/input/input_devices.h"
#include "platform/input/input_fixture.h"

namespace fl::testing {
namespace {

struct Use {
  const char* what;
  DeviceEvent event;
  InputDeviceKind after;
};

TEST(LastUsedInput, FollowsThePlayersLastIntent) {
  ResetInput();
  EXPECT_EQ(InputDevices::Get().lastUsed(), InputDeviceKind::Keyboard) << "before anything is used";
  const std::vector<Use> uses = {
      {"a finger down", DeviceEvent::Finger(3, true, 0.5f, 0.5f), InputDeviceKind::Touchscreen},
      {"the finger up", DeviceEvent::Finger(3, false, 0.5f, 0.5f), InputDeviceKind::Touchscreen},
      {"a stick drifting at rest", PadAxisEvent(0, PadAxis::RightX, 0.05f), InputDeviceKind::Touchscreen},
      {"a stick pushed", PadAxisEvent(0, PadAxis::RightX, 0.6f), InputDeviceKind::Gamepad},
      {"a mouse placed without moving", MotionEvent(10, 10, 0, 0), InputDeviceKind::Gamepad},
      {"the mouse moved", MotionEvent(12, 10, 2, 0), InputDeviceKind::Mouse},
      {"a key down", KeyEvent("w", true), InputDeviceKind::Keyboard},
      {"the wheel", WheelEvent(1), InputDeviceKind::Mouse},
      {"a key let go", KeyEvent("w", false), InputDeviceKind::Mouse},
  };
  for (const Use& use : uses) {
    HandleInputEvent(use.event);
    EXPECT_EQ(InputDevices::Get().lastUsed(), use.after) << "after " << use.what;
  }
  ResetInput();
}

}  // namespace
}  // namespace fl::testing
