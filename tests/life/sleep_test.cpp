// The sleep screen and the alarm clock: a chosen number of hours passes at sixty times the pace,
// moving the clock on and crediting ten an hour; escape wakes the player with nothing credited;
// the clock on the bedside table can be used only while it rings. And the drowsy overlay.
#include <cmath>
#include <string>

#include "frame/clock.h"
#include "life/chores/sleeping.h"
#include "life/chores/sleepy.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "support/tasks_fixture.h"

namespace fl::test {
namespace {

// Plays the sleep screen from bed to alarm through driver commands, reading the needs, the day
// clock and the alarm's audio source in between. FallAsleep opens the screen, picks the hours and
// starts the sleep; from then on one real second is one game hour, so a test steps a little more
// than the hours it chose to reach the ringing. Ticking and ringing share the alarm clock's one
// source, which is why a new sleep or an escape shows in what it plays. The last test leaves the
// bed alone and samples the drowsy overlay's colours over time.
class SleepTest : public TasksTest {
 protected:
  float Timescale() { return std::stof(Do("timescale")); }
  float DayFraction() { return world().FindObjectOfType<Clock>()->time; }
  AudioSource& alarm() { return SourceOf("AlarmClock"); }
  // The collider is what the action ray hits, so switching it off makes the clock unusable without
  // touching its tag.
  bool AlarmUsable() { return Object("AlarmClock").GetComponent<Collider>()->enabled(); }

  void FallAsleep(int hours) {
    Open("Bed", "SleepScreen");
    ASSERT_EQ(Do("slide SleepTimeSlider " + std::to_string(hours)), "ok");
    ASSERT_EQ(Do("click StartButton"), "ok");
  }
};

// The four channel differences are summed, so a colour still on its way to the target fails even
// if each channel is only slightly off.
bool ColorNear(const Color& a, const Color& b) {
  return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) + std::fabs(a.a - b.a) < 1e-4f;
}

// How far the clock has gone from `from` to `to`, in hours, across midnight too.
float HoursBetween(float from, float to) { return std::fmod(to - from + 1.0f, 1.0f) * 24; }

TEST_F(SleepTest, EightHoursPassInEightRealSecondsAndCreditEighty) {
  Open("Bed", "SleepScreen");
  EXPECT_EQ(Do("text SleepTimeText"), "\": 8h.\"") << "eight hours unless the player chooses";
  // Set low so that 10 + 80 = 90 stays under 100; a higher start would be cut to full by the next
  // needs pass and hide part of the credit.
  needs().sleep = 10;
  const float hunger = needs().hunger;
  const float dayBefore = DayFraction();
  ASSERT_EQ(Do("click StartButton"), "ok");
  EXPECT_EQ(Timescale(), 60);
  EXPECT_TRUE(Shown("SleepScreen/AsleepPanel"));
  EXPECT_FALSE(Shown("SleepScreen/SleepSelectTimeScreen"));
  EXPECT_EQ(Playing(alarm()), "ClockTick");
  EXPECT_EQ(alarm().pitch(), 3);
  EXPECT_EQ(Do("text SleepScreen/AsleepPanel/SleepClock"), Quoted(world().FindObjectOfType<Clock>()->Text()));

  // At 7.9 seconds 7.9 hours have gone by and the sleep still runs; the next 0.15 carries it past
  // the eighth.
  Do("step 7.9");
  EXPECT_EQ(Timescale(), 60);
  EXPECT_LT(needs().sleep, 10) << "nothing is credited before the end";
  Do("step 0.15");
  EXPECT_EQ(Timescale(), 1);
  EXPECT_NEAR(HoursBetween(dayBefore, DayFraction()), 8, 0.05f);
  EXPECT_NEAR(needs().sleep, 10 + 80, 1) << "ten an hour, less eight seconds of falling";
  // Eight real seconds cost 8 * 0.15 = 1.2; at sixty times the pace the loss would be about 72.
  EXPECT_NEAR(needs().hunger, hunger - 8 * 0.15f, 0.2f) << "the needs keep their real-second pace";
  EXPECT_EQ(Playing(alarm()), "AlarmRing");
  // The ticking left the same source at pitch 3, so the ring has to set its own.
  EXPECT_EQ(alarm().pitch(), 1.5f);
  Do("step 0.95");
  EXPECT_FALSE(Shown("SleepScreen"));
  EXPECT_EQ(Playing(alarm()), "AlarmRing") << "it rings until the player uses it";
}

TEST_F(SleepTest, EscapeWakesThePlayerWithNothingCreditedAndTheTickingStopped) {
  FallAsleep(8);
  needs().sleep = 20;
  const float dayBefore = DayFraction();
  Do("step 3");
  Press("esc");
  EXPECT_EQ(Timescale(), 1);
  EXPECT_EQ(Playing(alarm()), "");
  EXPECT_TRUE(Alerted(kTaskCancelled));
  Do("step 0.35");
  EXPECT_FALSE(Shown("SleepScreen"));
  // Five of the eight hours were left, so eight more seconds would bring out an alarm still
  // waiting to go off.
  Do("step 8");
  EXPECT_EQ(Playing(alarm()), "") << "the alarm does not ring for a sleep that was cut short";
  EXPECT_FALSE(AlarmUsable());
  EXPECT_LT(needs().sleep, 20);
  // Three hours passed asleep, then about 8.4 seconds (0.35 + 8, rounded up) at a minute to the
  // hour, 0.14 hours more.
  EXPECT_NEAR(HoursBetween(dayBefore, DayFraction()), 3 + 8.4f / 60, 0.1f)
      << "the hours slept have gone by; the rest at the normal pace";
}

TEST_F(SleepTest, TheAlarmClockCanBeUsedOnlyWhileItRingsAndUsingItSilencesIt) {
  EXPECT_FALSE(AlarmUsable());
  EXPECT_NE(Do("use AlarmClock"), "ok") << "the action ray passes a silent clock by";
  // The tag stays in place while the clock is silent, so only the collider decides whether it can
  // be used.
  EXPECT_EQ(Object("AlarmClock").tag(), "Action");
  FallAsleep(1);
  // The one hour is over after one second; the other second leaves the alarm ringing.
  Do("step 2");
  ASSERT_EQ(Playing(alarm()), "AlarmRing");
  EXPECT_TRUE(AlarmUsable());
  ASSERT_EQ(Do("use AlarmClock"), "ok");
  EXPECT_EQ(Playing(alarm()), "");
  EXPECT_FALSE(AlarmUsable());
}

// A ringing alarm is seen as well as heard: its digits flash until the player uses it.
TEST_F(SleepTest, TheRingingClockFlashesUntilUsed) {
  FallAsleep(1);
  Do("step 2");
  ASSERT_EQ(Playing(alarm()), "AlarmRing");
  int lit = 0, dark = 0;
  // Twelve samples over 1.2 seconds must catch each state at least three times, so a single blink
  // is not enough.
  for (int i = 0; i < 12; ++i) {
    Do("step 0.1");
    (Shown("AlarmClockDigits") ? lit : dark) += 1;
  }
  EXPECT_GT(lit, 2);
  EXPECT_GT(dark, 2);
  ASSERT_EQ(Do("use AlarmClock"), "ok");
  // Each sample is checked, because a flash still running could happen to be lit at the end.
  for (int i = 0; i < 12; ++i) {
    Do("step 0.1");
    EXPECT_TRUE(Shown("AlarmClockDigits")) << i;
  }
}

TEST_F(SleepTest, ANewSleepStopsTheRingingForTheTicking) {
  FallAsleep(1);
  Do("step 2");
  ASSERT_EQ(Playing(alarm()), "AlarmRing");
  FallAsleep(2);
  EXPECT_EQ(Playing(alarm()), "ClockTick");
}

TEST_F(SleepTest, OpeningYawnsAndShowsTheChoiceOfHours) {
  ASSERT_EQ(Do("use Bed"), "ok");
  EXPECT_EQ(InterfaceSounds("Yawn"), 1u);
  EXPECT_EQ(AudioUISource::Instance()->aSource->pitch(), Sleeping::kYawnPitch);
  Do("step 0.35");
  EXPECT_TRUE(Shown("SleepScreen/SleepSelectTimeScreen"));
  EXPECT_FALSE(Shown("SleepScreen/AsleepPanel"));
  EXPECT_TRUE(Is("SleepTimeSlider:Slider.minValue", "1"));
  EXPECT_TRUE(Is("SleepTimeSlider:Slider.maxValue", "12"));
  ASSERT_EQ(Do("slide SleepTimeSlider 4.4"), "ok");
  EXPECT_EQ(Do("text SleepTimeText"), "\": 4h.\"") << "whole hours";
}

struct HoursLabel {
  int language;
  const char* label;
};

class SleepHoursLabel : public TasksTest, public ::testing::WithParamInterface<HoursLabel> {};

TEST_P(SleepHoursLabel, StatesTheHoursInTheLanguageInEffect) {
  ASSERT_EQ(Do("set LanguageManager.Language " + std::to_string(GetParam().language)), "ok");
  Open("Bed", "SleepScreen");
  ASSERT_EQ(Do("slide SleepTimeSlider 11"), "ok");
  EXPECT_EQ(Do("text SleepTimeText"), Quoted(GetParam().label));
}

INSTANTIATE_TEST_SUITE_P(Sleep, SleepHoursLabel, ::testing::Values(HoursLabel{0, ": 11h."}, HoursLabel{1, ": 11ч."}),
                         [](const auto& c) { return c.param.language == 0 ? "English" : "Russian"; });

// The unit is checked on a fresh opening: the screen is closed and given half a second to go
// before the language changes.
TEST_F(SleepTest, SwitchingTheLanguageAndReopeningChangesTheUnit) {
  Open("Bed", "SleepScreen");
  ASSERT_EQ(Do("text SleepTimeText"), "\": 8h.\"");
  Press("esc");
  Do("step 0.5");
  ASSERT_EQ(Do("set LanguageManager.Language 1"), "ok");
  Open("Bed", "SleepScreen");
  EXPECT_EQ(Do("text SleepTimeText"), "\": 8ч.\"");
}

// Asleep on their feet: the screen darkens in, then every fifteen seconds a light flicker and a
// heavy blink.
TEST_F(SleepTest, ThePlayerAtZeroSleepSeesTheEyesDroop) {
  needs().sleep = 0;
  // The overlay comes up on a needs pass, not when the value is set, so frames run until it shows
  // and the moments below count from there.
  ASSERT_GT(FramesUntil([&] { return Shown("SleepyScreen"); }, 70), 0);
  const Image& outline = *Object("SleepyScreen/Outline").GetComponent<Image>();
  const Image& eyelids = *Object("SleepyScreen/Eyelids").GetComponent<Image>();
  const Sleepy& sleepy = *Object("SleepyScreen").GetComponent<Sleepy>();
  // Times must rise down the table, since each step is the difference from the one before: 3.2 -
  // 1.45 = 1.75 seconds for the second.
  struct Moment {
    float at;  // seconds since the overlay came up
    Color eyelids;
  };
  const Moment moments[] = {
      {1.45f, sleepy.OutlineFullColor}, {3.2f, sleepy.SleepLowColor},     {6.5f, sleepy.SleepFullColor},
      {10.2f, sleepy.SleepLowColor},    {16.5f, sleepy.OutlineFullColor},
  };
  float now = 0;
  for (const Moment& m : moments) {
    Do("step " + std::to_string(m.at - now));
    now = m.at;
    // The outline must hold its full colour throughout, while only the eyelids change.
    EXPECT_TRUE(ColorNear(outline.color, sleepy.OutlineFullColor)) << m.at;
    EXPECT_TRUE(ColorNear(eyelids.color, m.eyelids)) << m.at;
  }
}

}  // namespace
}  // namespace fl::test
