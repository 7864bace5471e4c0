// The clock of the flat: what every clock shows and how the windows and hands look at each hour,
// how fast time runs (normal, asleep, paused), and what is kept between runs.
#include <cmath>
#include <limits>
#include <string>

#include "frame/clock.h"
#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"
#include "platform/render/renderer.h"
#include "platform/render/text_mesh.h"
#include "support/flat_fixture.h"

namespace fl::test {
namespace {

class FlatClockTest : public FlatTest {
 protected:
  Clock& clock() { return *Object("DayCycle").GetComponent<Clock>(); }
  std::string Digits() { return Object("AlarmClockDigits").GetComponent<TextMesh>()->text; }
  std::string WindowMaterial() { return Object("WindowMain/Pane").GetComponent<MeshRenderer>()->materialName(); }
  // Whether the hand stands turned by degrees about the clock's X axis.
  ::testing::AssertionResult HandAt(const char* hand, float degrees) {
    const Quat actual = Object(std::string("WallClock/") + hand).localRotation();
    const float match = std::fabs(glm::dot(actual, EulerToQuat({degrees, 0, 0})));
    if (match > 0.99999f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << hand << " stands at " << QuatToEuler(actual).x << ", not " << degrees;
  }

  // Sets the time of day to hours:minutes and a half, and runs one frame.
  void SetTime(int hours, int minutes) {
    const float t = (static_cast<float>(hours) + (static_cast<float>(minutes) + 0.5f) / 60) / 24;
    ASSERT_EQ(Do("set DayCycle:Clock.time " + std::to_string(t)), "ok");
    Do("frames 1");
  }

  // Leaves the game for the title screen, stores the clock there, and comes back.
  void ReenterWithStored(float stored) {
    Do("restart");
    Prefs().SetFloat("Clock", stored);
    TakeLogLines();
    ASSERT_EQ(Do("call LaunchControl.LoadMenu"), "ok");
    RunUntilScene("Game");
    Do("frames 2");
  }
};

TEST_F(FlatClockTest, AFreshGameShowsTheTimeOfANewGameByDay) {
  EXPECT_EQ(Digits(), "09:59");
  EXPECT_EQ(WindowMaterial(), "FlatWindowDay");
}

struct HourCase {
  int hours, minutes;
  const char* shown;
  const char* window;
  float hourHand;  // degrees about the clock's X axis
  float minuteHand;
};

TEST_F(FlatClockTest, EachHourShowsItsTimeItsWindowsAndItsHands) {
  const HourCase cases[] = {
      {21, 30, "21:30", "FlatWindowDay", 630, 180},  {22, 0, "22:00", "FlatWindowNight", 660, 0},
      {5, 59, "05:59", "FlatWindowNight", 150, 354}, {6, 0, "06:00", "FlatWindowDay", 180, 0},
      {13, 15, "13:15", "FlatWindowDay", 390, 90},   {1, 15, "01:15", "FlatWindowNight", 30, 90},
      {0, 0, "00:00", "FlatWindowNight", 0, 0},
  };
  for (const HourCase& c : cases) {
    SCOPED_TRACE(c.shown);
    SetTime(c.hours, c.minutes);
    EXPECT_EQ(Digits(), c.shown);
    EXPECT_EQ(WindowMaterial(), c.window);
    EXPECT_TRUE(HandAt("HoursArrow", c.hourHand));
    EXPECT_TRUE(HandAt("MinutesArrow", c.minuteHand));
  }
}

TEST_F(FlatClockTest, AMinutePassesEachRealSecondAndADayIn1440) {
  SetTime(10, 0);
  Do("step 1");
  EXPECT_EQ(Digits(), "10:01");
  Do("step 59");
  EXPECT_EQ(Digits(), "11:00");
  const float start = clock().time;
  Do("fps 10");
  Do("step 1440");
  EXPECT_NEAR(clock().time - std::floor(clock().time), start, 2e-4f);
  EXPECT_EQ(Digits(), "11:00");
}

// Small steps add up: a whole day at 60 frames a second comes round to the same second.
TEST_F(FlatClockTest, ADayOfSmallFramesComesRoundToTheSameSecond) {
  SetTime(11, 0);
  const double start = clock().time;
  Do("fps 60");
  Do("step 1440");
  const double end = clock().time - std::floor(clock().time);
  EXPECT_NEAR(end * 86400, start * 86400, 1.0);
}

TEST_F(FlatClockTest, EightRealSecondsAsleepAreEightHours) {
  SetTime(23, 0);
  world().time().timeScale = 60;
  Do("step 8");
  world().time().timeScale = 1;
  EXPECT_EQ(Digits(), "07:00");
  EXPECT_EQ(WindowMaterial(), "FlatWindowDay");
}

TEST_F(FlatClockTest, WhilePausedTheClocksStandStill) {
  SetTime(8, 20);
  Press("esc");
  ASSERT_TRUE(JsonNear(Do("timescale"), "0"));
  Do("step 5");
  EXPECT_EQ(Digits(), "08:20");
}

TEST_F(FlatClockTest, LeavingKeepsTheTimeUnreducedAndTheNextRunFoldsIt) {
  ASSERT_EQ(Do("set DayCycle:Clock.time 1.2"), "ok");
  Do("restart");
  EXPECT_TRUE(JsonNear(Do("pref Clock"), "1.2", 1e-6));
  ASSERT_EQ(Do("call LaunchControl.LoadMenu"), "ok");
  RunUntilScene("Game");
  Do("frames 1");
  EXPECT_EQ(Digits(), "04:48");
  EXPECT_TRUE(TakeLogLines().empty());
}

struct StoredCase {
  const char* name;
  float stored;
  const char* shown;
  const char* logged;  // part of the log line that says what was done
};

TEST_F(FlatClockTest, AStoredTimeOutsideADayIsFoldedIntoOne) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const StoredCase cases[] = {
      {"Negative", -0.25f, "18:00", "folded into it as 0.75"},
      {"Huge", 1.0e9f, "00:00", "folded into it as 0"},
      {"NotANumber", kNaN, "09:59", "not a number"},
      {"Infinite", -kInf, "09:59", "not a number"},
  };
  for (const StoredCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReenterWithStored(c.stored);
    EXPECT_EQ(Digits(), c.shown);
    bool said = false;
    for (const std::string& line : TakeLogLines()) said = said || line.find(c.logged) != std::string::npos;
    EXPECT_TRUE(said) << "the log says what was done with " << c.name;
  }
}

// A scene left before it ever ran a frame has no time of its own and must not overwrite the one
// kept from the last run.
TEST(FlatClockUnit, AClockThatNeverRanKeepsTheStoredTime) {
  SetPrefs(MakeMemoryPrefs());
  Prefs().SetFloat("Clock", 0.7f);
  {
    World world;
    SceneObject& o = world.CreateObject("DayCycle");
    o.AddComponent<Clock>();
    world.DestroyImmediate(o);
  }
  EXPECT_FLOAT_EQ(Prefs().GetFloat("Clock"), 0.7f);
  SetPrefs(nullptr);
}

}  // namespace
}  // namespace fl::test
