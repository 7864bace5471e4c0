// The adverts: the countdown in game time with its warning, the house advert over the game with
// its late close control, and a provider that failed its first load showing nothing ever after.
#include <string>

#include "support/game_fixture.h"

namespace fl::test {
namespace {

constexpr char kClose[] = "HouseAdvert/AdvertCard/CloseButton";

class AdvertTest : public GameTest {
 protected:
  void EnterWithAdverts(int language = 0) {
    ASSERT_EQ(Do("adverts on"), "ok");
    EnterGame(language);
  }
  bool Warned() { return Do("active AdTimeText") == "true"; }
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

// Asleep, the game runs sixty times faster, and so does the count.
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
  EXPECT_TRUE(AdvertUp());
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
