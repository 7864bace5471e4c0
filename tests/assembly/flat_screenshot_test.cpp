// The flat drawn off-screen by day and by night, checked at known pixels: the window shows the
// sky of its hour, the walls take the light of the day, the sun through the window throws the
// desk's shadow, a lit lamp throws a pool of warm light, the dark flat is still readable, and
// every quality level draws it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/camera.h"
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

  // Stands at a place facing along yaw and pitch (degrees, down positive), at the time of day,
  // and draws a few frames of the flat alone: every screen of the interface is put away.
  void LookFrom(const Vec3& at, float yaw, float pitch, float timeOfDay) {
    for (Canvas* canvas : world().FindObjectsOfType<Canvas>()) canvas->object().SetActive(false);
    ASSERT_EQ(Do("set DayCycle:Clock.time " + std::to_string(timeOfDay)), "ok");
    Controller& c = *Controller::Instance();
    c.object().SetPosition(at);
    c.FaceTowards(yaw, pitch);
    c.SettleCamera();
    Do("frames 3");
    frame_ = app().display()->ReadFrame();
  }

  // Stands before the desk facing the window at the time of day.
  void LookAtTheWindowAt(float timeOfDay) {
    LookFrom({3.6f, 0.92f, 5.0f}, 0, 0, timeOfDay);
    ASSERT_EQ(frame_.width, 1280);
    ASSERT_EQ(frame_.height, 720);
  }

  // The colour where a point of the world is drawn.
  FlatRgb Seen(const Vec3& point) const {
    const Vec3 v = Camera::Active(const_cast<FlatScreenshotTest*>(this)->world())->WorldToViewportPoint(point);
    EXPECT_GT(v.z, 0) << "behind the camera";
    const int x = std::clamp(static_cast<int>(v.x * static_cast<float>(frame_.width)), 0, frame_.width - 1);
    const int y = std::clamp(static_cast<int>((1 - v.y) * static_cast<float>(frame_.height)), 0, frame_.height - 1);
    return At(x, y);
  }

  // Brightness of every pixel of the frame.
  std::vector<int> Brightnesses() const {
    std::vector<int> all;
    for (size_t i = 0; i + 3 < frame_.rgba.size(); i += 4) {
      all.push_back((frame_.rgba[i] + frame_.rgba[i + 1] + frame_.rgba[i + 2]) / 3);
    }
    return all;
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
  // The wall by the window is at the edge of the lamp's pool: lit, if less than below the lamp.
  EXPECT_GT(lamp.Brightness(), night.Brightness() + 25);
  EXPECT_GT(lamp.r - lamp.b, night.r - night.b) << "lamplight is warm";
}

// At eight in the morning the sun falls through the main window onto the floor in front of the
// desk; the floor under the desk stays in the desk's shadow, and the sunlit patch has a soft edge.
TEST_F(FlatScreenshotTest, ByDayTheSunThrowsTheDesksShadow) {
  LookFrom({3.6f, 0.92f, 2.4f}, 0, 30, 0.33f);
  const FlatRgb sun = Seen({4.1f, 0, 3.9f}), underDesk = Seen({3.6f, 0, 6.55f});
  EXPECT_GT(sun.Brightness(), underDesk.Brightness() + 20);
  EXPECT_GT(sun.r, sun.b) << "sunlight on oak";
  // At ten the sun stands high: the desk's top is in it, the floor below it is not.
  LookFrom({3.6f, 0.92f, 4.6f}, 0, 25, 0.42f);
  EXPECT_GT(Seen({4.25f, 0.76f, 6.4f}).Brightness(), Seen({4.25f, 0, 6.6f}).Brightness() + 20);
}

// By night with the main room's lamp on, the floor below the lamp is brighter than the room's far
// corner: a pool, not an even glow.
TEST_F(FlatScreenshotTest, ByNightALampThrowsAPoolOfLight) {
  ASSERT_EQ(Do("call LightSwitchMain:LightSwitchers.Action"), "ok");
  LookFrom({5.4f, 0.92f, 0.6f}, -35, 25, 0.0f);
  const FlatRgb pool = Seen({3.9f, 0, 4.6f}), corner = Seen({5.7f, 0, 6.5f});
  EXPECT_GT(pool.Brightness(), corner.Brightness() + 20);
  EXPECT_GT(pool.r, pool.b) << "lamplight is warm";
}

// By night with every lamp off the flat is dark, yet not black and not one flat colour: the
// shapes of the room still read.
TEST_F(FlatScreenshotTest, ByNightWithTheLampsOffTheRoomStillReads) {
  LookFrom({1.0f, 0.92f, 1.0f}, 45, 5, 0.0f);
  std::vector<int> b = Brightnesses();
  std::sort(b.begin(), b.end());
  const int median = b[b.size() / 2], low = b[b.size() / 10], high = b[b.size() * 9 / 10];
  EXPECT_LT(median, 90) << "it is night";
  EXPECT_GT(median, 12) << "not black";
  EXPECT_GT(high - low, 25) << "not flat";
}

// Every quality level draws the flat at the window's size, and draws it the same way: the sky in
// the pane and the lit walls.
TEST_F(FlatScreenshotTest, EveryQualityLevelDrawsTheFlat) {
  for (int quality : {0, 1, 2}) {
    app().display()->SetQuality(quality);
    LookAtTheWindowAt(0.5f);
    EXPECT_TRUE(NearFlat(Pane(), {168, 212, 246}, 10)) << "quality " << quality;
    EXPECT_GT(Wall().Brightness(), 90) << "quality " << quality;
  }
  app().display()->SetQuality(1);
}

// High draws the view medium draws, its edges smoothed: its four samples a pixel average to the
// same colour wherever a pixel lies inside one surface, and to a blend along the edges between.
TEST_F(FlatScreenshotTest, HighQualitySmoothsTheEdgesOfTheSameFrame) {
  std::vector<int> medium, high;
  for (int quality : {1, 2}) {
    app().display()->SetQuality(quality);
    LookFrom({1.0f, 0.92f, 1.0f}, 45, 10, 0.5f);
    (quality == 1 ? medium : high) = Brightnesses();
  }
  app().display()->SetQuality(1);
  ASSERT_EQ(medium.size(), high.size());
  size_t same = 0, edges = 0;
  for (size_t i = 0; i < medium.size(); ++i) {
    const int d = std::abs(medium[i] - high[i]);
    same += d <= 8 ? 1 : 0;
    edges += d > 24 ? 1 : 0;
  }
  EXPECT_GT(same, medium.size() * 95 / 100) << "high is not the same picture";
  EXPECT_GT(edges, 200u) << "no edge was smoothed";
}

}  // namespace
}  // namespace fl::test
