// The flat drawn off-screen by day and by night, checked at known pixels: the window shows the
// sky of its hour, the walls take the light of the day, and a lit lamp warms its room at night.
#include <string>

#include "platform/render/display.h"
#include "platform/ui/canvas.h"
#include "player/controller.h"
#include "support/game_fixture.h"
#include "support/gl_driver_leaks.h"

namespace fl::test {
namespace {

struct FlatRgb {
  int r = 0, g = 0, b = 0;
  int Brightness() const { return (r + g + b) / 3; }
};

class FlatScreenshotTest : public GameTest {
 protected:
  FlatScreenshotTest() : GameTest(RunMode::Offscreen) { PinGlDriver(); }

  void SetUp() override {
    ASSERT_NE(app().display(), nullptr) << "no off-screen display here";
    ASSERT_NO_FATAL_FAILURE(EnterGame());
  }

  // Stands before the desk facing the window at the time of day, and draws a few frames of the
  // flat alone: every screen of the interface is put away.
  void LookAtTheWindowAt(float timeOfDay) {
    for (Canvas* canvas : world().FindObjectsOfType<Canvas>()) canvas->object().SetActive(false);
    ASSERT_EQ(Do("set DayCycle:Clock.time " + std::to_string(timeOfDay)), "ok");
    Controller& c = *Controller::Instance();
    c.object().SetPosition({3.6f, 0.92f, 5.0f});
    c.FaceTowards(0, 0);
    c.SettleCamera();
    Do("frames 3");
    frame_ = app().display()->ReadFrame();
    ASSERT_EQ(frame_.width, 1280);
    ASSERT_EQ(frame_.height, 720);
  }

  FlatRgb At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(frame_.width) + static_cast<size_t>(x)) * 4;
    return {frame_.rgba[i], frame_.rgba[i + 1], frame_.rgba[i + 2]};
  }

  // The pane right of the window's middle bar, and the sage wall right of the window.
  FlatRgb Pane() const { return At(724, 324); }
  FlatRgb Wall() const { return At(1027, 340); }

 private:
  ImageData frame_;
};

::testing::AssertionResult NearFlat(const FlatRgb& a, const FlatRgb& e, int tolerance = 6) {
  if (std::abs(a.r - e.r) <= tolerance && std::abs(a.g - e.g) <= tolerance && std::abs(a.b - e.b) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "got (" << a.r << ", " << a.g << ", " << a.b << "), expected (" << e.r << ", "
                                       << e.g << ", " << e.b << ")";
}

TEST_F(FlatScreenshotTest, ByDayTheWindowShowsTheSkyAndTheWallsAreLit) {
  LookAtTheWindowAt(0.5f);
  EXPECT_TRUE(NearFlat(Pane(), {168, 212, 246}));
  const FlatRgb wall = Wall();
  EXPECT_GT(wall.Brightness(), 90);
  EXPECT_GT(wall.g, wall.r) << "the sage wall";
}

TEST_F(FlatScreenshotTest, ByNightTheWindowIsDarkAndALampWarmsTheRoom) {
  LookAtTheWindowAt(0.5f);
  const FlatRgb day = Wall();
  LookAtTheWindowAt(0.0f);
  EXPECT_TRUE(NearFlat(Pane(), {18, 24, 52}));
  const FlatRgb night = Wall();
  EXPECT_LT(night.Brightness(), day.Brightness() / 2);
  EXPECT_GT(night.b, night.r) << "moonlight is blue";
  ASSERT_EQ(Do("call LightSwitchMain:LightSwitchers.Action"), "ok");
  LookAtTheWindowAt(0.0f);
  const FlatRgb lamp = Wall();
  EXPECT_GT(lamp.Brightness(), night.Brightness() + 40);
  EXPECT_GT(lamp.r - lamp.b, night.r - night.b) << "lamplight is warm";
}

}  // namespace
}  // namespace fl::test
