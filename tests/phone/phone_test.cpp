// The phone: its slide and grow, the lock screen's press and hold, relocking on every close,
// the toggle's wait, the app icons and the dial pad's press effect.
#include <string>

#include "player/controller.h"
#include "support/phone_fixture.h"

namespace fl::test {
namespace {

// One press of the lock screen: how long it is held, whether the finger then lifts, and whether
// the phone must be unlocked afterwards. The name becomes the test case's suffix, so it has to
// stay unique and alphanumeric.
struct Hold {
  const char* name;
  const char* held;  // step after the press
  bool release;
  bool unlocked;
};

// The ring gains 2/60 a frame at 60 frames a second, and a press has two steps more than the
// frames waited. So 0.45 s is 27 frames and 29 steps, a ring at 29/30, one step short of
// unlocking; 0.5 s goes past full.
const Hold kHolds[] = {
    {"ReleasedAfterFourTenths", "step 0.4", true, false},
    {"ReleasedJustShort", "step 0.45", true, false},
    {"HeldForHalfASecond", "step 0.5", false, true},
};

class UnlockHolds : public PhoneTest, public ::testing::WithParamInterface<Hold> {};

// The row that unlocks never lifts the finger, so an empty ring and a cleared isPressed there show
// that the unlock itself ends the press.
TEST_P(UnlockHolds, UnlockOnlyAfterHalfASecondAndAlwaysEndEmpty) {
  OpenPhone();
  ASSERT_EQ(Do("down LockScreen"), "ok");
  Do(GetParam().held);
  if (GetParam().release) Do("up LockScreen");
  Do("frames 1");
  EXPECT_TRUE(Is("UnlockPhone.img:Image.fillAmount", "0"));
  EXPECT_EQ(Do("get UnlockPhone.isPressed"), "false");
  // Gives the lock screen time to shrink away after an unlock; after an early release it shows
  // that no late unlock follows.
  Do("step 0.3");
  EXPECT_EQ(Shown("LockScreen"), !GetParam().unlocked);
}

INSTANTIATE_TEST_SUITE_P(Phone, UnlockHolds, ::testing::ValuesIn(kHolds),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(PhoneTest, AHoldThatStaysDownUnlocksOnce) {
  OpenPhone();
  Do("down LockScreen");
  Do("step 0.5");
  EXPECT_EQ(Playing("PhoneUnlock"), 1u);
  // Longer than the half second a full hold takes, so a ring that began filling again would have
  // unlocked a second time and its sound would be heard here.
  Do("step 0.6");  // the finger is still down; the first unlock's sound is over by now
  EXPECT_TRUE(Is("UnlockPhone.img:Image.fillAmount", "0"));
  EXPECT_EQ(Playing("PhoneUnlock"), 0u) << "no second unlock";
  EXPECT_FALSE(Shown("LockScreen"));
}

TEST_F(PhoneTest, ThePressVibratesAndAnEarlyReleaseEmptiesTheRingAtTheNextFrame) {
  OpenPhone();
  Do("down LockScreen");
  EXPECT_EQ(Playing("PhoneVibration"), 1u);
  Do("step 0.2");
  const float fill = Value::parse(Do("get UnlockPhone.img:Image.fillAmount")).get<float>();
  // Twice the game time held: a first step at the press, then one every frame.
  EXPECT_NEAR(fill, 14.0f / 30, 0.01f);
  Do("up LockScreen");
  EXPECT_TRUE(Is("UnlockPhone.img:Image.fillAmount", "0"));
}

TEST_F(PhoneTest, LockedPhoneKeepsItsIconsOutOfReach) {
  OpenPhone();
  // The click itself must be refused; a closed BankApp alone would not show that the icon was out
  // of reach.
  EXPECT_NE(Do("click BankIcon"), "ok");
  EXPECT_FALSE(Shown("BankApp"));
}

TEST_F(PhoneTest, OpensBySlidingUpThenGrowingWithThePlayerHeld) {
  ASSERT_TRUE(Is("Phone:RectTransform.anchoredPosition", "[0, -1200]"));
  Do("call InputManager.Phone");
  Do("frames 1");
  EXPECT_FALSE(Controller::Instance()->enabled());
  // The phone slides at three quarters of its size and grows only after it has arrived, hence the
  // two waits that follow, 0.36 s and then 0.15 s.
  EXPECT_TRUE(Is("Phone:Transform.localScale", "[0.75, 0.75, 0.75]"));
  EXPECT_EQ(Playing("PanelSwipe"), 1u);
  Do("step 0.36");
  EXPECT_TRUE(Is("Phone:RectTransform.anchoredPosition", "[0, 0]"));
  Do("step 0.15");
  EXPECT_TRUE(Is("Phone:Transform.localScale", "[1, 1, 1]"));
}

TEST_F(PhoneTest, ClosingShrinksSlidesAwayAndFreesThePlayer) {
  OpenPhone();
  Unlock();
  // InputManager.Phone ignores a call that comes within a second and a half of the last accepted
  // one, so this pause can't simply be cut short.
  Do("step 1");
  Do("call InputManager.Phone");
  Do("step 0.14");
  EXPECT_TRUE(Is("Phone:Transform.localScale", "[0.75, 0.75, 0.75]"));
  EXPECT_TRUE(Shown("Phone"));
  // The player is still held after the shrink and gets control back only once the slide is over.
  EXPECT_FALSE(Controller::Instance()->enabled());
  Do("step 0.4");
  EXPECT_FALSE(Shown("Phone"));
  EXPECT_TRUE(Is("Phone:RectTransform.anchoredPosition", "[0, -1200]"));
  EXPECT_TRUE(Controller::Instance()->enabled());
}

// Also when the phone goes away while the unlock is still shrinking the lock screen.
TEST_F(PhoneTest, EveryCloseRelocksAtFullSize) {
  // The first wait lets the lock screen finish shrinking, the second closes the phone in the
  // middle of it. A close that merely stopped the shrink would leave the lock screen small at the
  // next opening.
  for (const char* afterUnlock : {"step 0.3", "frames 2"}) {
    OpenPhone();
    Do("down LockScreen");
    Do("step 0.5");
    Do("up LockScreen");
    Do(afterUnlock);
    ASSERT_EQ(Do("call Phone:PhoneTween.OnClose"), "ok");
    Do("step 0.6");
    ASSERT_FALSE(Shown("Phone"));
    // Together with the 0.6 s above this outlasts the toggle's wait, so the phone can be opened
    // again.
    Do("step 1.5");
    OpenPhone();
    EXPECT_TRUE(Shown("LockScreen")) << afterUnlock;
    EXPECT_TRUE(Is("LockScreen:Transform.localScale", "[1, 1, 1]")) << afterUnlock;
    Do("call Phone:PhoneTween.OnClose");
    Do("step 2");
  }
}

// The time between two calls of the toggle, and whether the phone is still open after the second.
struct Toggle {
  const char* name;
  const char* gap;
  bool openAfter;
};

const Toggle kToggles[] = {
    {"SecondWithinTheWaitIsIgnored", "step 1.0", true},
    {"SecondAfterTheWaitCloses", "step 1.6", false},
};

class PhoneToggles : public PhoneTest, public ::testing::WithParamInterface<Toggle> {};

TEST_P(PhoneToggles, AcceptOneToggleInOneAndAHalfSeconds) {
  Do("call InputManager.Phone");
  Do(GetParam().gap);
  Do("call InputManager.Phone");
  // Covers the whole closing, shrink and slide, since the phone counts as shown until it has slid
  // away.
  Do("step 0.6");
  EXPECT_EQ(Shown("Phone"), GetParam().openAfter);
}

INSTANTIATE_TEST_SUITE_P(Phone, PhoneToggles, ::testing::ValuesIn(kToggles),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(PhoneTest, ItsOwnCloseControlBringsBackTheOnScreenControls) {
  OpenPhone();
  // Hidden by hand, so that finding them shown at the end can only be the work of the close
  // control.
  Do("set JoySticks:SceneObject.activeSelf false");
  ASSERT_EQ(Do("click CloseButton"), "ok");
  Do("step 0.6");
  EXPECT_FALSE(Shown("Phone"));
  EXPECT_TRUE(Shown("JoySticks"));
}

// The icon to press and the screen it opens. The screen's name also serves as a part of the back
// arrow's path and as the test case's name.
struct App {
  const char* icon;
  const char* screen;
};

const App kApps[] = {{"BankIcon", "BankApp"},   {"MessagesIcon", "MessagesApp"}, {"MarketIcon", "MarketApp"},
                     {"ClipsIcon", "ClipsApp"}, {"MusicIcon", "MusicApp"},       {"DialerIcon", "DialerApp"}};

class AppIcons : public PhoneTest, public ::testing::WithParamInterface<App> {};

// The music service's icon shows once the player has signed up on the computer.
TEST_P(AppIcons, OpenTheirScreenAndTheBackArrowClosesIt) {
  // Made a std::string so that the characters are compared, not the two pointers. The preference
  // has to be set before the game is entered, so this case enters it anew.
  if (GetParam().screen == std::string("MusicApp")) {
    EnterGameAfter({"setpref ZudarudRegister string Login"});
    Do("step 2");
  }
  OpenPhone();
  Unlock();
  const std::string screen = GetParam().screen;
  OpenApp(GetParam().icon);
  ASSERT_TRUE(Shown(screen));
  EXPECT_TRUE(Is(screen + ":Transform.localScale", "[1, 1, 1]"));
  // The path goes through the app's own screen because each app has a BackButton of its own.
  ASSERT_EQ(Do("click Phone/Screen/Apps/" + screen + "/BackButton"), "ok");
  Do("step 0.3");
  EXPECT_FALSE(Shown(screen));
}

INSTANTIATE_TEST_SUITE_P(Phone, AppIcons, ::testing::ValuesIn(kApps),
                         [](const auto& c) { return std::string(c.param.screen); });

TEST_F(PhoneTest, DialKeySevenPopsTheHighlightOverItself) {
  OpenPhone();
  Unlock();
  OpenApp("DialerIcon");
  ASSERT_EQ(Do("click Key7"), "ok");
  EXPECT_TRUE(Shown("KeyHighlight"));
  // Both replies are compared as text, so the highlight must sit exactly on the key, not just near
  // it.
  EXPECT_EQ(Do("get KeyHighlight:RectTransform.anchoredPosition"), Do("get Key7:RectTransform.anchoredPosition"));
  const float grown = Value::parse(Do("get KeyHighlight:Transform.localScale"))[0].get<float>();
  // Read right after the click, while the highlight has started to grow but is still under 0.3. It
  // is up at 0.1 s and gone by 0.16 s.
  EXPECT_GT(grown, 0);
  EXPECT_LT(grown, 0.3f);
  Do("step 0.1");
  EXPECT_TRUE(Shown("KeyHighlight"));
  Do("step 0.06");
  EXPECT_FALSE(Shown("KeyHighlight"));
  // The reply to "text" carries its own quotes, so they belong to the expected string.
  EXPECT_EQ(Do("text DialNumber"), "\"7\"");
}

// The call key answers: with no number it asks for one, with one nobody picks up.
TEST_F(PhoneTest, TheCallKeySaysHowTheCallWent) {
  OpenPhone();
  Unlock();
  OpenApp("DialerIcon");
  ASSERT_EQ(Do("click CallKey"), "ok");
  EXPECT_EQ(Do("text CallStatus"), "\"Dial a number first\"");
  ASSERT_EQ(Do("click Key7"), "ok");
  EXPECT_EQ(Do("text CallStatus"), "\"\"") << "a new number clears the last word";
  ASSERT_EQ(Do("click CallKey"), "ok");
  EXPECT_EQ(Do("text CallStatus"), "\"No one answers\"");
  ASSERT_EQ(Do("call LanguageManager.SetLanguage 1"), "ok");
  // Pressed again after the change of language, so the status read next was written by a call made
  // in Russian.
  ASSERT_EQ(Do("click CallKey"), "ok");
  EXPECT_EQ(Do("text CallStatus"), "\"Никто не отвечает\"");
  EXPECT_EQ(Do("text CallKey"), "\"Позвонить\"");
}

TEST_F(PhoneTest, AKeyTheDialPadLacksIsIgnored) {
  Do("log");
  // "ok" says only that the method ran. That the key was turned down shows in the missing
  // highlight and in the log line.
  EXPECT_EQ(Do("call CallNumbers.ClickNumber 12"), "ok");
  EXPECT_FALSE(Shown("KeyHighlight"));
  EXPECT_NE(Do("log").find("no key 12"), std::string::npos);
}

}  // namespace
}  // namespace fl::test
