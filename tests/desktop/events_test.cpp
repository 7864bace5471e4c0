// The two things that come instead of an app: the hacker's attack, blocked by exactly fifty
// presses in ten seconds of real time, and the blue screen that restarts on game time and closes
// itself.
#include <string>

#include "support/desktop_fixture.h"

namespace fl::test {
namespace {

// Fixture for both events. Attack times count from a single zero: StartAttack sets it and StepTo
// runs only what is left up to a mark, so the frames spent on presses between two checks don't
// push the later checks back.
class EventsTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    Sit();
  }
  // Runs on to `seconds` of real time after `start_`.
  void StepTo(double seconds) {
    // With 1.05 seconds gone, StepTo(1.7) steps 0.65; a mark already passed steps nothing.
    const double now = world().time().realtimeSinceStartup - start_;
    if (seconds > now) Do("step " + std::to_string(seconds - now));
  }
  void StartAttack() {
    // A failed ASSERT leaves only this helper, not the test, and start_ then keeps its former
    // value.
    ASSERT_EQ(Do("call DesktopEvents.HackEvent"), "ok");
    start_ = world().time().realtimeSinceStartup;
  }
  double start_ = 0;
  // Hides the base class's Press, which takes a key name. It stops at the first click not answered
  // with ok, so a full run means exactly `times` presses were taken.
  void Press(int times) {
    for (int i = 0; i < times; ++i) ASSERT_EQ(Do("click HackClick"), "ok");
  }
};

struct Attack {
  const char* name;
  int presses;
  bool blocked;
};

// The rows sit on both sides of fifty: 51 has to fail as well, so a check for "at least fifty"
// would not pass.
const Attack kAttacks[] = {
    {"ExactlyFiftyBlocksIt", 50, true},
    {"FortyNineIsTooFew", 49, false},
    {"FiftyOneIsTooMany", 51, false},
    {"NoneAtAll", 0, false},
};

class Attacks : public EventsTest, public ::testing::WithParamInterface<Attack> {};

// On real time all through: the game stands still and the attack still runs its course.
TEST_P(Attacks, TheCountDecidesWhetherTheHackerTakesAShare) {
  const Attack& a = GetParam();
  // A round sum for the bounds below: losing at least a fifth leaves at most 800, with a cent of
  // room for float rounding.
  Do("set BankPhone.Balance 1000");
  world().time().timeScale = 0;
  StartAttack();
  EXPECT_EQ(Playing("HackingLaunch"), 1u);
  EXPECT_TRUE(Shown("HackScreen/StartPart1"));
  EXPECT_EQ(Text("ClicksText"), "0");
  EXPECT_EQ(Text("TimeText"), "10");
  StepTo(1.05);
  EXPECT_TRUE(Shown("HackScreen/StartPart2"));
  EXPECT_FALSE(Shown("HackScreen/StartPart1"));
  StepTo(1.7);
  EXPECT_EQ(Text("TimeText"), "9") << "the first second goes as the countdown starts";
  Press(a.presses);
  EXPECT_EQ(Text("ClicksText"), std::to_string(a.presses));
  // Each press takes a frame: the countdown runs on meanwhile.
  StepTo(10.8);
  EXPECT_EQ(Text("TimeText"), "0") << "nine seconds on";
  EXPECT_FALSE(Shown("Part3Results")) << "the last second still counts";
  StepTo(12);
  ASSERT_TRUE(Shown("Part3Results"));
  EXPECT_EQ(Shown("HackerFailure"), a.blocked);
  EXPECT_EQ(Shown("HackerSuccess"), !a.blocked);
  // Both outcomes play the same sound and differ in pitch alone.
  EXPECT_FLOAT_EQ(PitchOf("HackingResults"), a.blocked ? 1.5f : 0.9f);
  if (a.blocked) {
    EXPECT_FLOAT_EQ(Balance(), 1000);
  } else {
    EXPECT_GE(Balance(), 0);
    EXPECT_LE(Balance(), 800.01f) << "between a fifth and all of it";
    // rfind from position 0 is a prefix test; the amount after the minus sign is left open, since
    // the share varies.
    EXPECT_EQ(ShownAlerts().back().rfind("You paid: -", 0), 0u);
  }
  // Open at 16.6 and closed at 16.95, with five seconds in between, puts the result at about 11.6
  // to 11.95 on this clock.
  StepTo(16.6);
  EXPECT_TRUE(Shown("HackScreen"));
  StepTo(16.95);
  EXPECT_FALSE(Shown("HackScreen")) << "the screen closes itself five seconds after the result";
  world().time().timeScale = 1;
}

INSTANTIATE_TEST_SUITE_P(Desktop, Attacks, ::testing::ValuesIn(kAttacks),
                         [](const auto& c) { return std::string(c.param.name); });

// The first attack is cut off halfway, so seven presses, a running countdown and the second part
// are left over for the next start to clear.
TEST_F(EventsTest, EveryAttackStartsAfresh) {
  ASSERT_EQ(Do("call DesktopEvents.HackEvent"), "ok");
  Do("step 2");
  Press(7);
  world().Find("HackScreen")->SetActive(false);
  ASSERT_EQ(Do("call DesktopEvents.HackEvent"), "ok");
  EXPECT_EQ(Text("ClicksText"), "0");
  EXPECT_EQ(Text("TimeText"), "10");
  EXPECT_TRUE(Shown("HackScreen/StartPart1"));
  EXPECT_FALSE(Shown("Part3Results"));
}

// A hack on an empty account takes nothing, and no notice of a 0.00 payment comes.
TEST_F(EventsTest, AnAttackOnAnEmptyAccountRaisesNoPayment) {
  Do("set BankPhone.Balance 0");
  StartAttack();
  StepTo(12);
  ASSERT_TRUE(Shown("HackerSuccess"));
  for (const std::string& shown : ShownAlerts()) EXPECT_EQ(shown.rfind("You paid", 0), std::string::npos) << shown;
}

// Standing up during the result and sitting down again brings no second attack: an attack runs
// once per app opening that called it up.
TEST_F(EventsTest, OneAttackTakesMoneyOnce) {
  for (const double leaveAt : {4.0, 13.0}) {
    SCOPED_TRACE(leaveAt);
    Do("set BankPhone.Balance 1000");
    StartAttack();
    StepTo(leaveAt);
    const float taken = Balance();
    GameTest::Press("esc");
    Do("step 0.5");
    Sit();
    Do("step 15");
    EXPECT_FALSE(Shown("HackScreen")) << "the attack is over";
    EXPECT_FLOAT_EQ(Balance(), taken) << "nothing more is taken";
    GameTest::Press("esc");
    Do("step 0.5");
    Sit();
  }
}

TEST_F(EventsTest, TheBlueScreenRestartsOnGameTimeAndClosesItself) {
  // The second round finds the bar where the first left it, near 5, and so proves that a crash
  // sets it back.
  for (int crash = 0; crash < 2; ++crash) {
    SCOPED_TRACE(crash);
    ASSERT_EQ(Do("call DesktopEvents.BlueScreenEvent"), "ok");
    // One frame of progress is allowed for, as the call itself may take a frame.
    EXPECT_LE(Number("RestartSlider:Slider.value"), 1 / 60.0f) << "every crash restarts from the start";
    EXPECT_EQ(Do("get BlueScreen:Transform.localScale"), "[1.0,1.0,1.0]");
    EXPECT_EQ(Playing("Crash"), 1u);
    Do("step 2");
    world().time().timeScale = 0;
    const float paused = Number("RestartSlider:Slider.value");
    EXPECT_NEAR(paused, 2, 0.05f);
    Do("step 3");
    EXPECT_EQ(Number("RestartSlider:Slider.value"), paused) << "the bar stands still in a pause";
    world().time().timeScale = 1;
    // The three paused seconds don't count: 2 + 2.9 = 4.9 keeps the screen up, and 5.1 is past its
    // end. Had they counted, it would have closed before this check.
    Do("step 2.9");
    EXPECT_TRUE(Shown("BlueScreen"));
    Do("step 0.2");
    EXPECT_FALSE(Shown("BlueScreen"));
    EXPECT_TRUE(Shown("DesktopScreen")) << "the desktop is there again";
  }
}

}  // namespace
}  // namespace fl::test
