// The seat at the computer and the desktop: taking the seat and leaving it, the computer's
// upgrades and its models on the desk, the wallpapers, and the odds of the desktop's events.
#include <cmath>
#include <string>

#include "content/alert_strings.h"
#include "desktop/events/desktop_events.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_layout.h"
#include "player/input/desktop_controls.h"
#include "support/desktop_fixture.h"
#include "support/ui_rects.h"

namespace fl::test {
namespace {

// Gives the camera component itself, because the tests check whether it is enabled and not whether
// its object is shown.
Camera& SeatView(World& world) { return *world.Find("DesktopCamera")->GetComponent<Camera>(); }

TEST_F(DesktopTest, SittingDownSwapsTheViewsAndStandingUpClosesEveryWindowAtOnce) {
  EXPECT_TRUE(DesktopControls::FreePlay()) << "walking, the game holds the mouse";
  Sit();
  EXPECT_TRUE(Seated());
  EXPECT_FALSE(Shown("Player/CameraHolder/Main Camera"));
  EXPECT_FALSE(ControllerOn());
  EXPECT_FALSE(DesktopControls::FreePlay()) << "seated, the pointer is the player's";
  EXPECT_FALSE(Shown("JoySticks"));
  EXPECT_EQ(Text("BankPhone.BalanceDesktopText"), "10.00 $");
  EXPECT_FALSE(SeatView(world()).enabled()) << "the desktop fills the view: no room behind it";
  OpenWindow("BrowserIcon");
  OpenWindow("UpgradeIcon");
  ASSERT_TRUE(Shown("BrowserWindow"));
  EXPECT_EQ(Do("click UpgradeButton"), "ok") << "the window opened last is in front";

  // The checks that follow run without another wait: both windows, the seat and the views change
  // at once, and only the desktop screen is still there to shrink. The joysticks return once it
  // has gone, within 0.25 seconds.
  Press("esc");
  EXPECT_FALSE(Seated());
  EXPECT_TRUE(Shown("Player/CameraHolder/Main Camera"));
  EXPECT_TRUE(ControllerOn());
  EXPECT_FALSE(Shown("BrowserWindow"));
  EXPECT_FALSE(Shown("UpgradeWindow"));
  EXPECT_TRUE(Shown("DesktopScreen")) << "the desktop shrinks away first";
  EXPECT_TRUE(SeatView(world()).enabled());
  Do("step 0.25");
  EXPECT_FALSE(Shown("DesktopScreen"));
  EXPECT_TRUE(Shown("JoySticks"));
  EXPECT_TRUE(DesktopControls::FreePlay());

  Sit();
  EXPECT_FALSE(Shown("BrowserWindow")) << "the desktop comes back with no window open";
  // Shrinking works on the scale, so the next sitting has to bring it back to full size.
  EXPECT_EQ(Do("get DesktopScreen:Transform.localScale"), "[1.0,1.0,1.0]");
}

TEST_F(DesktopTest, SittingDownAgainWhileTheDesktopShrinksKeepsItOpen) {
  Sit();
  ASSERT_EQ(Do("click LeaveComputer"), "ok");
  // No time passes between leaving and sitting down, so the shrinking has only just begun.
  ASSERT_EQ(Do("use Computer"), "ok");
  // Twice the 0.25 seconds in which the desktop normally vanishes. A shrink that was not called
  // off would have hidden it by now.
  Do("step 0.5");
  EXPECT_TRUE(Shown("DesktopScreen"));
  EXPECT_TRUE(Seated());
  EXPECT_FALSE(ControllerOn());
}

// The phone comes up over the desktop, and putting it away leaves the player seated.
TEST_F(DesktopTest, ThePhoneAtTheComputerLeavesThePlayerSeated) {
  Sit();
  OpenPhone();
  Do("step 1");  // past the toggle's wait
  // The call that toggles the phone also puts it away. The controller must stay off afterwards,
  // because the player is still seated.
  ASSERT_EQ(Do("call InputManager.Phone"), "ok");
  Do("step 1");
  ASSERT_FALSE(Shown("Phone"));
  EXPECT_TRUE(Seated());
  EXPECT_FALSE(ControllerOn());
  // With the phone gone, the key leaves the computer as usual and walking works again.
  Press("esc");
  EXPECT_TRUE(ControllerOn());
}

TEST_F(DesktopTest, TheTaskbarShowsTheClockAndTheBalanceAsTheyChange) {
  Sit();
  EXPECT_EQ(Text("DesktopClock"), Text("PhoneClock"));
  // The game starts with 10.00, so 1234.5 more gives 1,244.50. The label must follow while the
  // player stays seated.
  Do("call BankPhone.AddBalance 1234.5");
  EXPECT_EQ(Text("BalanceDesktopText"), "1,244.50 $");
}

// A window's close button is never under a notice, at any screen shape, and takes a press while
// the window is still loading.
TEST_F(DesktopTest, TheCloseButtonIsNeverCoveredAndAnswersWhileTheWindowLoads) {
  Sit();
  NextRollIs(DesktopEvent::kNone);
  ASSERT_EQ(Do("click UpgradeIcon"), "ok");
  // Early enough that the loading overlay is still up when the close button is pressed.
  Do("step 0.2");
  ASSERT_TRUE(Shown("UpgradeWindow/Loader"));
  ASSERT_EQ(Do("click UpgradeWindow/TitleBar/WindowClose"), "ok");
  Do("step 0.3");
  EXPECT_FALSE(Shown("UpgradeWindow"));

  OpenWindow("BrowserIcon");
  // Eight notices at once make the list long, which is the hard case for the layout below.
  for (int id = 0; id < 8; ++id) Do("call Alerts.SetAlert " + std::to_string(id));
  Do("step 0.5");
  ASSERT_EQ(ShownAlerts().size(), 8u);
  const SceneObject* list = world().Find("AlertList");
  // Wide, nearly square, very wide and upright screens: 16:9, 4:3, 21:9 and 9:16.
  for (const auto& [w, h] : {std::pair{1280, 720}, {1024, 768}, {2520, 1080}, {720, 1280}}) {
    SetScreenSize(world(), w, h);
    // The frames let the layout follow the new size before the rectangles are measured.
    Do("frames 2");
    const UiFrame frame = LayOutUi(world());
    const CanvasRect close = OnCanvas(frame, world().Find("BrowserWindow/TitleBar/WindowClose"));
    const CanvasRect bar = OnCanvas(frame, world().Find("BrowserWindow/TitleBar"));
    for (const UiNode& node : frame.nodes) {
      // Only direct children of the list are notices. Their own parts are skipped, as is the rest
      // of the screen.
      if (node.object->parent() != list) continue;
      EXPECT_FALSE(Overlap(OnCanvas(node), close)) << node.object->name() << " at " << w << "x" << h;
      EXPECT_FALSE(Overlap(OnCanvas(node), bar)) << node.object->name() << " at " << w << "x" << h;
    }
  }
  SetScreenSize(world(), 1280, 720);
}

struct SignInApp {
  const char* name;
  const char* installed;  // the key that says the app is downloaded
  const char* icon;
  const char* view;
};

// One row for each app with a sign-in screen. The keys are the ones a finished download stores, so
// the icons appear without a trip through the browser.
const SignInApp kSignInApps[] = {
    {"Store", "DAdav_Downloaded", "DAdavLauncherIcon", "DAdavWindow/Content"},
    {"Streaming", "2Watch_Downloaded", "DarEzidoLauncherIcon", "DarEzidoWindow/Content"},
    {"Videos", "ZuzUrur_Downloaded", "ZuzUrurLauncherIcon", "ZuzUrurWindow/Content"},
    {"Music", "Zudarud_Downloaded", "ZudarudLauncherIcon", "ZudarudWindow/Content"},
};

class SignInError : public DesktopTest, public ::testing::WithParamInterface<SignInApp> {
 protected:
  // Left empty on purpose: the base set-up would enter the game before the test could store its
  // preferences. The test enters by itself.
  void SetUp() override {}
};

// The wrong-name error goes as soon as the player presses the field to try again.
TEST_P(SignInError, HidesWhenTheFieldIsPressed) {
  const SignInApp& app = GetParam();
  // The preferences are written before the game starts, with the app stored as the string "true",
  // just as a download leaves it.
  ASSERT_NO_FATAL_FAILURE(
      EnterGameAfter({LanguageLine(0), "setpref FirstMessage string readed", "setpref 0 string readed",
                      std::string("setpref ") + app.installed + " string true"}));
  Do("step 2");
  Sit();
  OpenWindow(app.icon);
  const std::string screen = std::string(app.view) + "/RegisterScreen";
  // A name that has no account, which brings up the error.
  SignIn(app.view, "nobody");
  ASSERT_TRUE(Shown(screen + "/ErrorReg"));
  ASSERT_EQ(Do("click " + screen + "/LoginField"), "ok");
  EXPECT_FALSE(Shown(screen + "/ErrorReg"));
  EXPECT_TRUE(Shown(screen)) << "still signing in";
}

INSTANTIATE_TEST_SUITE_P(Desktop, SignInError, ::testing::ValuesIn(kSignInApps),
                         [](const auto& c) { return std::string(c.param.name); });

// The desk keeps the player: the tool wheel (and the phone through it) stays shut, by the key and
// by a controller's Y, and the needs go on showing on the task bar.
TEST_F(DesktopTest, AtTheDeskTheWheelStaysShutAndTheNeedsShowOnTheTaskbar) {
  Sit();
  Press("Selector");
  // A press of the controller's Y that lasts one frame: down, one frame, up.
  Do("pad buttonNorth 1");
  Do("frames 1");
  Do("pad buttonNorth 0");
  Do("step 0.3");
  EXPECT_FALSE(Shown("UserSelector"));
  EXPECT_TRUE(Seated());
  ASSERT_TRUE(Shown("TaskbarNeeds"));
  // Needs run to 100, so 25 fills a quarter of the bar. The shower need is left alone and must
  // still read full.
  Do("set Needs.hunger 25");
  Do("frames 1");
  EXPECT_TRUE(Is("TaskbarNeeds/NeedHungerTrack/NeedHungerBar:Image.fillAmount", "0.25"));
  EXPECT_TRUE(Is("TaskbarNeeds/NeedShowerTrack/NeedShowerBar:Image.fillAmount", "1"));
  Press("esc");
  Do("step 0.5");
  // The same key and the same 0.3 seconds open the wheel when standing, so the check at the desk
  // did not fail to see it merely by looking too soon.
  Press("Selector");
  Do("step 0.3");
  EXPECT_TRUE(Shown("UserSelector")) << "back on its feet the player has the wheel again";
}

struct UpgradeCase {
  const char* name;
  int level;      // stored before the game starts
  float balance;  // when the button is pressed
  int levelAfter;
  float balanceAfter;
  const char* alert;  // the last notice, "" for none
};

// Level 1 pays 800 and level 2 pays 4,000, and the balance must be greater than the price: exactly
// 800 is refused, 800.01 buys and leaves 0.01. At level 3 even 99,999 changes nothing.
const UpgradeCase kUpgrades[] = {
    {"BalanceEqualToThePriceIsRefused", 1, 800, 1, 800, "Not enough money"},
    {"ACentMoreBuysIt", 1, 800.01f, 2, 0.01f, "You paid: -800.00 $"},
    {"FromTwoToTheTop", 2, 5000, 3, 1000, "You paid: -4,000.00 $"},
    {"TheTopLevelStaysPut", 3, 99999, 3, 99999, "The computer is already at its highest level"},
};

class Upgrades : public DesktopTest, public ::testing::WithParamInterface<UpgradeCase> {
 protected:
  // Empty for the same reason as in SignInError: the stored level must be in place before the game
  // starts.
  void SetUp() override {}
};

TEST_P(Upgrades, TakeThePriceRaiseTheLevelAndSwapTheModel) {
  const UpgradeCase& c = GetParam();
  EnterGameAfter({LanguageLine(0), "setpref FirstMessage string readed", "setpref 0 string readed",
                  "setpref DesktopLVL int " + std::to_string(c.level)});
  Do("step 2");
  Sit();
  // Set after entering, so that the balance is exact when the button is pressed.
  Do("set BankPhone.Balance " + std::to_string(c.balance));
  OpenWindow("UpgradeIcon");
  ASSERT_EQ(Do("click UpgradeButton"), "ok");
  EXPECT_EQ(Number("DesktopManager.DesktopLevel"), c.levelAfter);
  // Compared with a tolerance because the balance is a float: 800.01 less 800 is not exactly 0.01.
  EXPECT_NEAR(Balance(), c.balanceAfter, 0.01f);
  EXPECT_EQ(ShownAlerts().back(), c.alert);
  // Checks all four models, so exactly one stands on the desk and the old one is gone.
  for (int model = 0; model < 4; ++model) {
    EXPECT_EQ(Shown("ComputerLevel" + std::to_string(model)), model == c.levelAfter) << model;
  }
  const bool bought = c.levelAfter != c.level;
  // The stored level moves only with a purchase. A refusal must leave the preference as it was.
  EXPECT_EQ(Do("pref DesktopLVL"), bought ? std::to_string(c.levelAfter) : std::to_string(c.level));
  EXPECT_EQ(Shown("UpgradeEffect"), bought);
  EXPECT_EQ(Playing("Upgrade"), bought ? 1u : 0u);
  EXPECT_EQ(Playing("Purchase"), 0u) << "the upgrade sound is the only one";
  Do("step 2");
  EXPECT_FALSE(Shown("UpgradeEffect")) << "the flash ends by itself";
}

INSTANTIATE_TEST_SUITE_P(Desktop, Upgrades, ::testing::ValuesIn(kUpgrades),
                         [](const auto& c) { return std::string(c.param.name); });

// The panel states the level and the price the next press takes, also right after a press.
TEST_F(DesktopTest, TheUpgradePanelShowsTheLevelAndThePriceOfTheNextPress) {
  EXPECT_TRUE(Shown("ComputerLevel1")) << "a new game has the office computer";
  EXPECT_FALSE(Shown("ComputerLevel0"));
  Sit();
  // Enough for both upgrades, 800 and 4,000, with 5,200 to spare.
  Do("set BankPhone.Balance 10000");
  OpenWindow("UpgradeIcon");
  EXPECT_EQ(Text("currentLevelText"), "1");
  EXPECT_EQ(Text("UpgradeCostText"), "Upgrade cost: 800.00 $");
  EXPECT_FALSE(Shown("TopLevelNote"));
  ASSERT_EQ(Do("click UpgradeButton"), "ok");
  Do("frames 1");
  EXPECT_EQ(Text("currentLevelText"), "2");
  EXPECT_EQ(Text("UpgradeCostText"), "Upgrade cost: 4,000.00 $");
  // Closing and opening again must show the same figures, so they come from the current level and
  // not from the last press.
  ASSERT_EQ(Do("click UpgradeWindow/TitleBar/WindowClose"), "ok");
  Do("step 0.2");
  EXPECT_FALSE(Shown("UpgradeWindow"));
  OpenWindow("UpgradeIcon");
  EXPECT_EQ(Text("currentLevelText"), "2");
  EXPECT_EQ(Text("UpgradeCostText"), "Upgrade cost: 4,000.00 $");
  ASSERT_EQ(Do("click UpgradeButton"), "ok");
  // The language changes before a frame has passed since the purchase, so the open panel has to
  // take in the new level and the new language together.
  ASSERT_EQ(Do("call LanguageManager.SetLanguage 1"), "ok");
  Do("frames 1");
  EXPECT_EQ(Text("currentLevelText"), "3");
  EXPECT_EQ(Text("UpgradeCostText"), "Стоимость: 4\u00A0000,00 $") << "the language switched with the panel open";
  ASSERT_EQ(Do("click UpgradeWindow/TitleBar/WindowClose"), "ok");
  Do("step 0.2");
  OpenWindow("UpgradeIcon");
  EXPECT_EQ(Text("currentLevelText"), "3");
  EXPECT_EQ(Text("UpgradeCostText"), "Стоимость: 4\u00A0000,00 $") << "the top level still shows the last price";
  EXPECT_TRUE(Shown("TopLevelNote"));
}

TEST_F(DesktopTest, TheLevelSurvivesARestartAndAStoredLevelPastTheTopIsTheTop) {
  Do("set BankPhone.Balance 10000");
  // Called directly instead of through the window, since only the stored result matters here. It
  // takes level 1 to 2.
  Do("call DesktopManager.Upgrade");
  Do("restart");
  ASSERT_NO_FATAL_FAILURE(EnterGame());
  EXPECT_EQ(Number("DesktopManager.DesktopLevel"), 2);
  EXPECT_TRUE(Shown("ComputerLevel2"));
  // Levels end at 3, so a stored 9 has to be brought down on loading or no model would match it.
  Do("setpref DesktopLVL int 9");
  Do("restart");
  ASSERT_NO_FATAL_FAILURE(EnterGame());
  EXPECT_EQ(Number("DesktopManager.DesktopLevel"), 3);
  EXPECT_TRUE(Shown("ComputerLevel3"));
}

TEST_F(DesktopTest, WallpapersWrapBothWaysAndTheSavedOneComesBack) {
  Sit();
  OpenWindow("WallpapersIcon");
  // The selector counts from 0 and the sprites from 1. One back from 0 wraps to 4, which is
  // Wallpaper5; one on from 4 wraps to 0. Two more steps give 2, saved below as Wallpaper3.
  ASSERT_EQ(Do("click PreviousWallpaper"), "ok");
  EXPECT_EQ(Number("Wallpapers.ImageStateSelector"), 4) << "from the first, back to the last";
  EXPECT_EQ(Do("get selectorImage:Image.sprite"), "\"Wallpaper5\"");
  ASSERT_EQ(Do("click NextWallpaper"), "ok");
  EXPECT_EQ(Number("Wallpapers.ImageStateSelector"), 0) << "from the last, on to the first";
  ASSERT_EQ(Do("click NextWallpaper"), "ok");
  ASSERT_EQ(Do("click NextWallpaper"), "ok");
  // Browsing moves the preview alone; the desktop keeps its picture until the save.
  EXPECT_EQ(Do("get Wallpaper:Image.sprite"), "\"Wallpaper1\"") << "only saving changes the desktop";
  ASSERT_EQ(Do("click SaveWallpaper"), "ok");
  EXPECT_EQ(Do("pref DesktopWallpaper"), "2");
  EXPECT_EQ(Do("get Wallpaper:Image.sprite"), "\"Wallpaper3\"");
  EXPECT_EQ(ShownAlerts().back(), "Done!");

  Do("restart");
  ASSERT_NO_FATAL_FAILURE(EnterGame());
  Do("step 2");
  Sit();
  EXPECT_EQ(Do("get Wallpaper:Image.sprite"), "\"Wallpaper3\"");
  // The saved choice returns to the desktop, but the selector does not start from it.
  EXPECT_EQ(Number("Wallpapers.ImageStateSelector"), 0) << "the preview starts at the first again";
  // Outside the valid 0 to 4, so the desktop falls back to the first picture.
  Do("setpref DesktopWallpaper int 17");
  Do("restart");
  ASSERT_NO_FATAL_FAILURE(EnterGame());
  Do("step 2");
  Sit();
  EXPECT_EQ(Do("get Wallpaper:Image.sprite"), "\"Wallpaper1\"") << "a wallpaper that is not there";
}

// Over many seeded rolls: a hack 1 in 50 at every level, otherwise a crash 1 in 11, 25 or 75.
TEST(DesktopEventOdds, HackOneInFiftyAndACrashRarerOnABetterComputer) {
  struct Odds {
    int level;
    int crashDraws;
  };
  constexpr int kRolls = 200000;
  // Levels 0 and 7 share the odds of level 3: only levels 1 and 2 have crash odds of their own.
  for (const Odds odds : {Odds{0, 75}, Odds{1, 11}, Odds{2, 25}, Odds{3, 75}, Odds{7, 75}}) {
    SCOPED_TRACE(odds.level);
    // A fixed seed for each level makes the counts the same on every run, so the test cannot fail
    // by chance now and then.
    Random random(static_cast<uint64_t>(1000 + odds.level));
    int hacks = 0;
    int crashes = 0;
    for (int i = 0; i < kRolls; ++i) {
      const DesktopEvent e = RollDesktopEvent(random, odds.level);
      hacks += e == DesktopEvent::kHack ? 1 : 0;
      crashes += e == DesktopEvent::kBlueScreen ? 1 : 0;
    }
    const double hack = 1.0 / 50;
    // A crash can come only from the rolls that are not a hack. At level 1 that is 0.98 / 11, or
    // about 0.089.
    const double crash = (1 - hack) / odds.crashDraws;
    // Four standard deviations either way.
    EXPECT_NEAR(hacks, kRolls * hack, 4 * std::sqrt(kRolls * hack));
    // For level 1 this expects about 17,818 crashes, give or take 534. The hacks above are 4,000,
    // give or take 253, at every level.
    EXPECT_NEAR(crashes, kRolls * crash, 4 * std::sqrt(kRolls * crash));
  }
}

TEST_F(DesktopTest, AnAppWhoseOpeningDrawsAnEventStaysClosed) {
  Sit();
  struct Drawn {
    DesktopEvent event;
    const char* screen;
  };
  for (const Drawn drawn : {Drawn{DesktopEvent::kHack, "HackScreen"}, Drawn{DesktopEvent::kBlueScreen, "BlueScreen"}}) {
    SCOPED_TRACE(drawn.screen);
    // Set anew in each round, so the click that follows draws this event and not a random one.
    NextRollIs(drawn.event);
    ASSERT_EQ(Do("click BrowserIcon"), "ok");
    EXPECT_TRUE(Shown(drawn.screen));
    EXPECT_FALSE(Shown("BrowserWindow"));
    // Reads the overlay's own flag. Shown would be false anyway inside a hidden window and could
    // not tell whether the opening had begun.
    EXPECT_EQ(Do("get BrowserWindow/Loader:SceneObject.activeSelf"), "false");
    // Clears the event's screen away so that the next round can click the icon on a bare desktop.
    world().Find(drawn.screen)->SetActive(false);
  }
}

}  // namespace
}  // namespace fl::test
