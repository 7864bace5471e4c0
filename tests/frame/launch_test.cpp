// The title screen and the way into the game.
#include <cmath>

#include "platform/ui/ui_events.h"
#include "platform/ui/ui_layout.h"
#include "support/game_fixture.h"

namespace fl::test {
namespace {

class LaunchTest : public GameTest {
 protected:
  LaunchTest() {
    Do("setpref Lang int 0");
    Do("restart");
  }
};

TEST_F(LaunchTest, ContinueAppearsAfterThreeRealSecondsEvenWithTimeStopped) {
  world().time().timeScale = 0;
  Do("step 2.95");
  EXPECT_EQ(Do("active ContinueButton"), "false");
  Do("step 0.1");
  EXPECT_EQ(Do("active ContinueButton"), "true");
}

// A second press (or a second call) while the loading screen is up changes nothing: one load,
// one of each manager, at the time of the first.
TEST_F(LaunchTest, ContinueTwiceLoadsOnce) {
  Do("call LaunchControl.LoadMenu");
  Do("step 0.5");
  Do("call LaunchControl.LoadMenu");
  Do("step 0.49");
  EXPECT_EQ(Do("scene"), "\"Launch\"");
  Do("step 0.05");
  EXPECT_EQ(Do("scene"), "\"Game\"");
  EXPECT_EQ(CountOf("Needs"), 1u);
  EXPECT_EQ(CountOf("InputManager"), 1u);
  EXPECT_EQ(CountOf("LanguageManager"), 1u);
  Do("step 2");
  EXPECT_EQ(Do("scene"), "\"Game\"");
}

TEST_F(LaunchTest, DraggingTurnsTheCharacter) {
  Do("set DragArea:MenuCharacterMovement.rotationSpeed 0.5");
  const auto turn = [this] {
    return Value::parse(Do("get DisplayCharacter:Transform.localEulerAngles"))[1].get<double>();
  };
  const double before = turn();
  QueuePointerMove(world(), 0, {960, 540});
  QueuePointerDown(world(), 0, {960, 540});
  Do("frames 1");
  // Ten pixels of the 1280 x 720 screen a headless run lays out for.
  const float tenPixels = 10 / CurrentUiFrame(world()).scale.pixelsPerUnit;
  QueuePointerMove(world(), 0, {960 + tenPixels, 540});
  Do("frames 1");
  EXPECT_EQ(Do("get MenuCharacterMovement._dragged"), "true");
  EXPECT_NEAR(std::remainder(turn() - before, 360.0), -5.0, 1e-3);
  QueuePointerUp(world(), 0, {960 + tenPixels, 540});
  Do("frames 1");
  EXPECT_EQ(Do("get MenuCharacterMovement._dragged"), "false");
}

TEST_F(LaunchTest, CameraSettlesIntoItsRig) {
  Do("frames 1");
  EXPECT_TRUE(Is("Main Camera:Transform.localPosition", "[0.5, 0.3, -0.9]", 0.05));
  Do("step 6");
  EXPECT_TRUE(Is("Main Camera:Transform.localPosition", "[0, 0, 0]", 0.01));
  EXPECT_TRUE(Is("Main Camera:Transform.localRotation", "[0, 0, 0, 1]", 0.01));
}

}  // namespace
}  // namespace fl::test
