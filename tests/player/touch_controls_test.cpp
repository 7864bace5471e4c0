// The on-screen joystick and drag field are drawn while touch is the input last used: they come
// with the first touch and go at the keyboard, the mouse or a controller. Whether they are wanted
// at all (the pause, the tool wheel, the phone hide them) stays with their active state.
#include <functional>
#include <string>
#include <vector>

#include "platform/input/device_event.h"
#include "platform/input/input_system.h"
#include "support/game_fixture.h"

namespace fl::test {
namespace {

struct Use {
  const char* name;
  std::function<void()> feed;  // the device events of one use
};

void Feed(const DeviceEvent& e) { HandleInputEvent(e); }

const Use kTouch{"touch", [] {
                   Feed(DeviceEvent::Finger(7, true, 0.2f, 0.8f));
                   Feed(DeviceEvent::Finger(7, false, 0.2f, 0.8f));
                 }};
const Use kKeyboard{"keyboard", [] {
                      Feed(DeviceEvent::Key("w", true));
                      Feed(DeviceEvent::Key("w", false));
                    }};
const Use kMouse{"mouse", [] { Feed(DeviceEvent::MouseMotion(400, 300, 6, 2)); }};
const Use kController{"controller", [] {
                        Feed(DeviceEvent::PadMotion(0, PadAxis::LeftX, 0.9f));
                        Feed(DeviceEvent::PadMotion(0, PadAxis::LeftX, 0));
                      }};

class TouchControls : public GameTest {
 protected:
  TouchControls() { EnterGame(); }
  ~TouchControls() override { ResetInput(); }
  bool Drawn() { return Do("get JoySticks:CanvasGroup.alpha") == "1.0"; }
  void Using(const Use& use) {
    use.feed();
    Do("frames 1");
  }
};

TEST_F(TouchControls, DrawnWhileTouchIsTheInputLastUsed) {
  EXPECT_EQ(Do("active JoySticks"), "true");
  EXPECT_FALSE(Drawn()) << "nobody has touched the screen";
  const std::vector<std::pair<Use, bool>> uses = {
      {kTouch, true}, {kTouch, true},       {kKeyboard, false}, {kTouch, true}, {kMouse, false},
      {kTouch, true}, {kController, false}, {kKeyboard, false}, {kTouch, true},
  };
  for (const auto& [use, drawn] : uses) {
    Using(use);
    EXPECT_EQ(Drawn(), drawn) << "after " << use.name;
    EXPECT_EQ(Do("active JoySticks"), "true") << "after " << use.name;
  }
}

// The pause still hides them, and resuming brings them back drawn for a touch player.
TEST_F(TouchControls, ThePauseStillDecidesWhetherTheyAreWanted) {
  Using(kTouch);
  ASSERT_EQ(Do("click PauseButton"), "ok");
  EXPECT_EQ(Do("active JoySticks"), "false");
  Do("step 0.2");
  ASSERT_EQ(Do("click ResumeButton"), "ok");
  EXPECT_EQ(Do("active JoySticks"), "true");
  EXPECT_TRUE(Drawn());
}

}  // namespace
}  // namespace fl::test
