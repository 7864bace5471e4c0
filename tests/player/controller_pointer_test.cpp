// A game controller plays every screen with buttons: while one is up, the right stick moves a
// pointer that every button sees as the mouse, the bottom button presses it, and a cursor shows
// where it is.
#include <algorithm>
#include <string>

#include "platform/input/device_event.h"
#include "platform/input/input_system.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/virtual_pointer.h"
#include "support/phone_fixture.h"

namespace fl::test {
namespace {

class ControllerPointer : public PhoneTest {
 protected:
  ~ControllerPointer() override { ResetInput(); }

  void Pad(const std::string& control) { ASSERT_EQ(Do("pad " + control), "ok") << control; }
  void Tap(const std::string& button) {
    ASSERT_NO_FATAL_FAILURE(Pad(button + " 1"));
    Do("frames 2");
    ASSERT_NO_FATAL_FAILURE(Pad(button + " 0"));
    Do("frames 2");
  }

  // Steers the pointer with the right stick onto the centre of UI object `target`, as a player
  // would: full tilt while far, gently when near.
  void SteerTo(const std::string& target) {
    SceneObject* o = world().Find(target);
    ASSERT_NE(o, nullptr) << target;
    for (int frame = 0; frame < 240; ++frame) {
      const UiNode* node = CurrentUiFrame(world()).Find(o);
      ASSERT_NE(node, nullptr) << target << " is not on screen";
      const Vec2 to = node->CentreOnCanvas() - VirtualPointerPosition(world());
      if (glm::length(to) < 4) break;
      const Vec2 tilt = to / std::max(glm::length(to), 60.0f);
      Pad("rightStick " + std::to_string(tilt.x) + " " + std::to_string(tilt.y));
      Do("frames 1");
    }
    Pad("rightStick 0 0");
    Do("frames 1");
    const Vec2 to = CurrentUiFrame(world()).Find(o)->CentreOnCanvas() - VirtualPointerPosition(world());
    ASSERT_LT(glm::length(to), 8.0f) << "the pointer did not reach " << target;
  }
  void Press(const std::string& target) {
    ASSERT_NO_FATAL_FAILURE(SteerTo(target));
    ASSERT_NO_FATAL_FAILURE(Tap("buttonSouth"));
  }
};

// The phone through the tool wheel, its press-and-hold lock and an app, all with the controller.
TEST_F(ControllerPointer, OpensUnlocksAndUsesThePhone) {
  ASSERT_NO_FATAL_FAILURE(Tap("buttonNorth"));  // the tool wheel
  Do("step 0.2");
  ASSERT_TRUE(Shown("UserSelector"));
  EXPECT_TRUE(VirtualPointerShown(world()));
  ASSERT_NO_FATAL_FAILURE(Press("ToolPhone"));
  Do("step 0.8");
  ASSERT_TRUE(Shown("Phone"));
  EXPECT_EQ(Do("active LockScreen"), "true");
  ASSERT_NO_FATAL_FAILURE(SteerTo("LockScreen"));
  Pad("buttonSouth 1");
  Do("step 0.3");
  EXPECT_EQ(Do("active LockScreen"), "true") << "a short hold leaves it locked";
  Do("step 0.3");
  Pad("buttonSouth 0");
  Do("step 0.4");
  ASSERT_EQ(Do("active LockScreen"), "false");
  ASSERT_NO_FATAL_FAILURE(Press("BankIcon"));
  Do("step 0.3");
  EXPECT_TRUE(Shown("BankPhone"));
  // The mouse takes over: the cursor goes, and the pointer is the mouse's again.
  HandleInputEvent(DeviceEvent::MouseMotion(100, 100, 3, 0));
  Do("frames 1");
  EXPECT_FALSE(VirtualPointerShown(world()));
}

// The pause screen's buttons, and nothing of the pointer left over in free play.
TEST_F(ControllerPointer, ResumesFromThePauseScreen) {
  ASSERT_NO_FATAL_FAILURE(Tap("start"));
  ASSERT_EQ(Do("get InputManager.GameIsPaused"), "true");
  Do("step 0.2");
  EXPECT_TRUE(VirtualPointerShown(world()));
  ASSERT_NO_FATAL_FAILURE(Press("ResumeButton"));
  EXPECT_EQ(Do("get InputManager.GameIsPaused"), "false");
  Do("step 0.5");
  EXPECT_FALSE(VirtualPointerShown(world()));
  EXPECT_FALSE(VirtualPointerOn(world()));
  // In free play the bottom button moves no pointer.
  ASSERT_NO_FATAL_FAILURE(Tap("buttonSouth"));
  EXPECT_FALSE(VirtualPointerOn(world()));
}

TEST_F(ControllerPointer, RefusesWhatIsNoControl) {
  EXPECT_EQ(Do("pad nose 1").rfind("error", 0), 0u);
  EXPECT_EQ(Do("pad rightStick 2 0").rfind("error", 0), 0u);
  EXPECT_EQ(Do("pad buttonSouth 1 1").rfind("error", 0), 0u);
}

}  // namespace
}  // namespace fl::test
