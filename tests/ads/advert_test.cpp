// The adverts: the countdown in game time with its warning, the house advert over the game with
// its late close control, and a provider that failed its first load showing nothing ever after.
#include <string>

#include "support/desktop_fixture.h"

namespace fl::test {
namespace {

constexpr char kClose[] = "HouseAdvert/AdvertCard/CloseButton";

class AdvertTest : public DesktopTest {
 protected:
  void EnterWithAdverts(int language = 0) {
    ASSERT_EQ(Do("adverts on"), "ok");
    EnterGame(language);
  }
  bool Warned() { return Do("active AdTimeText") == "true"; }

 public:
  void Line(const std::string& line) { ASSERT_NE(Do(line).rfind("error", 0), 0u) << line; }
  void SitDown() { Sit(); }
  void OpenApp(const std::string& icon) { OpenWindow(icon); }

 protected:
  bool AdvertUp() { return Do("find HouseAdvert") != "[]"; }
  void CloseAdvert() {
    Do("step 3");
    ASSERT_EQ(Do(std::string("click ") + kClose), "ok");
    Do("frames 1");
  }
};

// The game scene stands at its first frame: the count starts at 15 game seconds.
TEST_F(AdvertTest, TheWarningComesFiveSecondsBeforeEachAdvert) {
  EnterWithAdverts();
  Do("step 9.9");
  EXPECT_FALSE(Warned());
  Do("step 0.2");
  EXPECT_TRUE(Warned());
  EXPECT_FALSE(AdvertUp());
  Do("step 5");  // 15.1 s: the count ran out in the frame before, and the advert is up
  EXPECT_TRUE(AdvertUp());
  EXPECT_FALSE(Warned());
  CloseAdvert();
  EXPECT_FALSE(AdvertUp());
  Do("step 191.5");  // 209.6 s
  EXPECT_FALSE(Warned());
  Do("step 0.5");
  EXPECT_TRUE(Warned());
  Do("step 5.1");
  EXPECT_TRUE(AdvertUp());  // the next advert was loaded when the first was shown
}

TEST_F(AdvertTest, APauseFreezesTheCountdownAndTheWarning) {
  EnterWithAdverts();
  Do("step 12");
  ASSERT_TRUE(Warned());
  const std::string left = Do("get AdTrigger.AdRate");
  Press("esc");
  Do("step 30");
  EXPECT_EQ(Do("get AdTrigger.AdRate"), left);
  EXPECT_TRUE(Warned());
  EXPECT_FALSE(AdvertUp());
}

// Asleep, the game runs sixty times faster, and so does the count; the turn that comes in the
// night is passed over.
TEST_F(AdvertTest, SleepSpeedsTheCountdownSixtyTimes) {
  EnterWithAdverts();
  ASSERT_EQ(Do("use Bed"), "ok");
  Do("step 0.5");
  ASSERT_EQ(Do("slide SleepTimeSlider 8"), "ok");
  const float before = Value::parse(Do("get AdTrigger.AdRate")).get<float>();
  ASSERT_EQ(Do("click StartButton"), "ok");
  ASSERT_EQ(Do("timescale"), "60.0");
  Do("step 0.2");  // 12 game seconds
  EXPECT_NEAR(Value::parse(Do("get AdTrigger.AdRate")).get<float>(), before - 12, 1.1f);
  EXPECT_TRUE(Warned());
  Do("step 0.1");
  EXPECT_FALSE(AdvertUp());
  EXPECT_TRUE(Is("AdTrigger.AdRate", "200", 7));
}

// While the advert is up nothing reaches the game; its close control comes after three seconds.
TEST_F(AdvertTest, TheAdvertHoldsTheGameUntilItIsClosed) {
  EnterWithAdverts(1);
  Do("step 15.1");
  ASSERT_TRUE(AdvertUp());
  EXPECT_EQ(Do("text HouseAdvert/AdvertCard/Headline"), "\"DarEzido: выходи в эфир сегодня\"");
  EXPECT_EQ(Do("text HouseAdvert/AdvertCard/Countdown"), "\"3\"");
  EXPECT_EQ(Do("press esc").rfind("error:", 0), 0u);
  EXPECT_EQ(Do("click PauseButton").rfind("error:", 0), 0u);
  EXPECT_EQ(Do(std::string("click ") + kClose).rfind("error:", 0), 0u);
  Do("step 2.9");
  EXPECT_EQ(Do(std::string("active ") + kClose), "false");
  CloseAdvert();
  EXPECT_FALSE(AdvertUp());
  ASSERT_EQ(Do("click PauseButton"), "ok");
  EXPECT_EQ(Do("get InputManager.GameIsPaused"), "true");
}

// An advert whose turn comes while the player races a clock would take the task from them: the
// turn is passed over as a failed load is, and the count starts again at 200.
struct TimedScreen {
  const char* name;
  void (*open)(AdvertTest&);
  const char* screen;     // up before the turn and still up after it
  bool streamer = false;  // enters with the streaming app installed and signed in to
};

void OpenToilet(AdvertTest& t) { t.Line("use Toilet"); }
void OpenShower(AdvertTest& t) { t.Line("use Shower"); }
void Sleep(AdvertTest& t) {
  t.Line("use Bed");
  t.Line("step 0.5");
  t.Line("slide SleepTimeSlider 12");
  t.Line("click StartButton");
}
void Attack(AdvertTest& t) {
  t.SitDown();
  t.Line("call DesktopEvents.HackEvent");
}
void Crash(AdvertTest& t) {
  t.SitDown();
  t.Line("call DesktopEvents.BlueScreenEvent");
}
void Stream(AdvertTest& t) {
  t.SitDown();
  t.OpenApp("DarEzidoLauncherIcon");
  t.Line("set Needs.Positive 100");
  t.Line("click DarEzidoWindow/Content/ChannelBody/ChannelPages/CategoriesPage/CategoryTiles/JustChatting");
  t.Line("click DarEzidoWindow/Content/StreamingScreen/STARTSCREEN/GoLive");
}
void TapClip(AdvertTest& t) {
  t.Line("call InputManager.Phone");
  t.Line("step 0.6");
  t.Line("down LockScreen");
  t.Line("step 0.55");
  t.Line("up LockScreen");
  t.Line("step 0.3");
  t.Line("click ClipsIcon");
  t.Line("step 0.3");
  t.Line("click ClipsNewButton");
  t.Line("click ClipsTileJoke");
}

const TimedScreen kTimedScreens[] = {
    {"Toilet", OpenToilet, "ToiletScreen"}, {"Shower", OpenShower, "WashingScreen"},
    {"Sleep", Sleep, "SleepScreen"},        {"HackerAttack", Attack, "HackScreen"},
    {"BlueScreen", Crash, "BlueScreen"},    {"Stream", Stream, "DarEzidoWindow/Content/StreamingScreen", true},
    {"ClipTap", TapClip, "ClipsFilming"},
};

class AdvertsPassOver : public AdvertTest, public ::testing::WithParamInterface<TimedScreen> {};

TEST_P(AdvertsPassOver, ATimedTask) {
  const TimedScreen& c = GetParam();
  if (c.streamer) {
    for (const char* line : {"setpref HowToPlay string true", "setpref 2Watch_Downloaded string true",
                             "setpref 2WatchRegister string Login"}) {
      Do(line);
    }
  }
  EnterWithAdverts();
  Do("step 2");
  Do("set AdTrigger.AdRate 100");
  ASSERT_NO_FATAL_FAILURE(c.open(*this));
  ASSERT_TRUE(Shown(c.screen));
  ASSERT_EQ(Do("get AdManager.interstitialAd"), "\"loaded\"");
  Do("set AdTrigger.AdRate 0.01");
  Do("frames 3");
  EXPECT_FALSE(AdvertUp());
  EXPECT_TRUE(Is("AdTrigger.AdRate", "200", 3)) << "the count starts again";
  EXPECT_TRUE(Shown(c.screen));
  EXPECT_EQ(Do("get AdManager.interstitialAd"), "\"loaded\"") << "the advert waits for the next turn";
}

INSTANTIATE_TEST_SUITE_P(Adverts, AdvertsPassOver, ::testing::ValuesIn(kTimedScreens),
                         [](const auto& c) { return std::string(c.param.name); });

// Never two adverts at once, and the game has its input back only when none is up.
TEST_F(AdvertTest, OneAdvertAtATimeAndClosingItGivesInputBack) {
  EnterWithAdverts();
  Do("step 15.1");
  ASSERT_TRUE(AdvertUp());
  ASSERT_EQ(Do("call AdManager.ShowAdvert"), "ok");
  Do("set AdTrigger.AdRate 0.01");
  Do("frames 2");
  EXPECT_EQ(Do("find HouseAdvert").size(), std::string("[\"HouseAdvert\"]").size()) << Do("find HouseAdvert");
  CloseAdvert();
  EXPECT_FALSE(AdvertUp());
  EXPECT_EQ(Do("press esc"), "ok") << "the game has its input back";
  Do("frames 1");
  Do("release esc");
}

// The first load failed: no advert is ever shown, and the count goes round all the same.
TEST_F(AdvertTest, AFailedFirstLoadShowsNothingEver) {
  ASSERT_EQ(Do("adverts off"), "ok");
  EnterGame();
  ASSERT_EQ(Do("adverts on"), "ok");
  EXPECT_EQ(Do("get AdManager.interstitialAd"), "\"not loaded\"");
  Do("step 15.1");
  EXPECT_FALSE(AdvertUp());
  EXPECT_TRUE(Is("AdTrigger.AdRate", "200", 0.2));
  Do("step 200");
  EXPECT_FALSE(AdvertUp());
  EXPECT_EQ(Do("get AdManager.interstitialAd"), "\"not loaded\"");
}

// The title is built again on every return to it; the service of the first stays the only one.
TEST_F(AdvertTest, OneServiceLivesAcrossScenes) {
  EnterWithAdverts();
  EXPECT_EQ(CountOf("AdManager"), 1u);
  ASSERT_EQ(Do("call Pause.LoadToLevel"), "ok");
  RunUntilScene("Launch");
  Do("frames 2");
  EXPECT_EQ(CountOf("AdManager"), 1u);
  EXPECT_EQ(Do("get AdManager.interstitialAd"), "\"loaded\"");
}

}  // namespace
}  // namespace fl::test
