// The browser and its downloads: what an address leads to, the home page and its search field,
// loads and downloads that run on while the game stands still, cancelling, and downloaded apps
// that stay on the desktop across a restart.
#include <string>

#include "support/desktop_fixture.h"

namespace fl::test {
namespace {

class BrowserTest : public DesktopTest {
 protected:
  // Every test starts seated with the browser open on its home page. The base set-up comes first
  // because sitting down needs a running game.
  void SetUp() override {
    DesktopTest::SetUp();
    Sit();
    OpenWindow("BrowserIcon");
  }
  // Types the address, presses Go and waits out the load. A load ends between 1.1 and 1.3 seconds,
  // as the search field test pins down, so the page is up on return.
  void Load(const std::string& address) {
    ASSERT_EQ(Do("type HeadField " + address), "ok");
    ASSERT_EQ(Do("click GoButton"), "ok");
    Do("step 1.3");
  }
  // Which page the browser shows: "home", "error", a site's address or "none"; more than one is
  // a fault and shows as such.
  std::string Showing() {
    std::string shown;
    // Joins the names with a plus sign: home and error shown together give "home+error", which
    // equals no expected value and fails the comparison.
    const auto note = [&](const std::string& page) { shown += shown.empty() ? page : "+" + page; };
    if (Shown("Pages/HomeScreen")) note("home");
    if (Shown("Pages/ErrorScreen")) note("error");
    for (const char* site : kSites) {
      if (Shown(std::string("Site_") + site)) note(site);
    }
    return shown.empty() ? "none" : shown;
  }
  // Showing looks only for these sites, each as an object named "Site_" plus the address. The page
  // of a site left out here would be reported as "none".
  static constexpr const char* kSites[] = {"darezido.com", "dadav.com",    "zudarud.com", "voradavovo.com",
                                           "zuzurur.com",  "flatnews.com", "skyweek.net", "flatforum.net"};
  // Path of a part of a site's download group. The site name is included because the same part
  // names occur on several sites.
  std::string Group(const char* site, const char* part) { return std::string("Site_") + site + "/Download/" + part; }
};

struct AddressCase {
  const char* typed;
  const char* shows;
};

TEST_F(BrowserTest, AnAddressIsLowerCasedAndOnlyTheExactWordHomeLeadsHome) {
  // "Home" matches as typed, while "home" and "HOME" end on the error page, so the word is
  // compared before the address is lower-cased. A trailing slash or an empty address is also an
  // error.
  const AddressCase cases[] = {
      {"DaReZiDo.CoM", "darezido.com"}, {"skyweek.net", "skyweek.net"}, {"home", "error"}, {"Home", "home"},
      {"nowhere.org", "error"},         {"flatnews.com/", "error"},     {"", "error"},     {"HOME", "error"},
  };
  for (const AddressCase& c : cases) {
    SCOPED_TRACE(c.typed);
    Load(c.typed);
    EXPECT_EQ(Showing(), c.shows);
    EXPECT_EQ(Number("ForwardSlider:Slider.value"), 0) << "the bar empties when the page is up";
  }
  ASSERT_EQ(Do("click HomeButton"), "ok");
  Do("step 1.3");
  EXPECT_EQ(Showing(), "home");
  // Do returns text values in quotes, so an empty field reads as two quote marks.
  EXPECT_EQ(Do("get HeadField:InputField.text"), "\"\"");
}

TEST_F(BrowserTest, TheSearchFieldFillsTheAddressBarAndOnlyGoLoads) {
  ASSERT_EQ(Do("type HomeField zuzurur.com"), "ok");
  EXPECT_EQ(Do("get HeadField:InputField.text"), "\"zuzurur.com\"");
  // Longer than a whole load, so a home page still showing proves that typing started none.
  Do("step 1.5");
  EXPECT_EQ(Showing(), "home");
  ASSERT_EQ(Do("click SearchButton"), "ok");
  // 1.1 seconds is still too early and 1.3 in total is enough, which brackets the length of a
  // load.
  Do("step 1.1");
  EXPECT_EQ(Showing(), "home") << "a load takes its time";
  Do("step 0.2");
  EXPECT_EQ(Showing(), "zuzurur.com");
}

TEST_F(BrowserTest, TypingIsHeardButTheBrowserClearingItsFieldsIsNot) {
  EXPECT_EQ(Playing("KeyPress"), 0u);
  ASSERT_EQ(Do("click HeadField"), "ok");
  ASSERT_EQ(Do("type HeadField skyweek.net"), "ok");
  EXPECT_EQ(Playing("KeyPress"), 1u);
  ASSERT_EQ(Do("click HomeButton"), "ok");
  // The count has to fall back to zero: the key sound from typing is over and emptying the bar has
  // added no other.
  Do("step 0.2");
  EXPECT_EQ(Playing("KeyPress"), 0u) << "the home button empties the bar without a sound";
}

TEST_F(BrowserTest, ABookmarkLeadsToItsSiteAndTheBrowserOpensHomeEveryTime) {
  ASSERT_EQ(Do("click Bookmark5"), "ok");
  Do("step 1.3");
  EXPECT_EQ(Showing(), "flatnews.com");
  // Closed while on flatnews.com, so a browser that remembered its page would fail the check after
  // reopening.
  ASSERT_EQ(Do("click BrowserWindow/TitleBar/WindowClose"), "ok");
  Do("step 0.2");
  OpenWindow("BrowserIcon");
  EXPECT_EQ(Showing(), "home");
}

// The waits are counted in frames, not seconds, to place each click inside a load that is still
// running.
struct QuickClicks {
  const char* name;
  int firstFrames, homeFrames;  // frames after the first bookmark and after home
};

class BrowserClicks : public BrowserTest, public ::testing::WithParamInterface<QuickClicks> {};

// A bookmark, home and another bookmark, each before the last load is done: the last one asked
// for wins, and the address bar names the page that shows.
TEST_P(BrowserClicks, TheLastLoadAskedForWinsAndTheBarAgrees) {
  ASSERT_EQ(Do("click Bookmark2"), "ok");
  Do("frames " + std::to_string(GetParam().firstFrames));
  ASSERT_EQ(Do("click HomeButton"), "ok");
  Do("frames " + std::to_string(GetParam().homeFrames));
  ASSERT_EQ(Do("click Bookmark5"), "ok");
  // More than two full loads, so an overtaken load that was still alive would have had time to put
  // its page up.
  Do("step 3");
  EXPECT_EQ(Showing(), "flatnews.com");
  EXPECT_EQ(Do("get HeadField:InputField.text"), "\"flatnews.com\"");
  // The same race the other way round: a typed address is overtaken by the home button, which must
  // also leave the bar empty.
  ASSERT_EQ(Do("type HeadField zudarud.com"), "ok");
  ASSERT_EQ(Do("click GoButton"), "ok");
  Do("frames " + std::to_string(GetParam().firstFrames));
  ASSERT_EQ(Do("click HomeButton"), "ok");
  Do("step 3");
  EXPECT_EQ(Showing(), "home");
  EXPECT_EQ(Do("get HeadField:InputField.text"), "\"\"");
}

INSTANTIATE_TEST_SUITE_P(Browser, BrowserClicks,
                         ::testing::Values(QuickClicks{"AllAtOnce", 5, 5}, QuickClicks{"HalfWayThrough", 30, 5}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(BrowserTest, LoadsAndDownloadsRunOnWhileTheGameStandsStill) {
  // With the time scale at zero, game time stops. The page and the download can finish only if
  // they count real time.
  world().time().timeScale = 0;
  Load("dadav.com");
  EXPECT_EQ(Showing(), "dadav.com");
  ASSERT_EQ(Do("click " + Group("dadav.com", "DownloadButton")), "ok");
  Do("step 4.1");
  EXPECT_TRUE(Shown(Group("dadav.com", "DownloadedButton")));
  // The finished download is stored as the string "true", not as a number, hence the quotes.
  EXPECT_EQ(Do("pref DAdav_Downloaded"), "\"true\"");
  EXPECT_TRUE(Shown("DAdavLauncherIcon"));
  world().time().timeScale = 1;
}

TEST_F(BrowserTest, ACancelledDownloadStartsAgainFromNothing) {
  Load("zudarud.com");
  ASSERT_EQ(Do("click " + Group("zudarud.com", "DownloadButton")), "ok");
  // A download takes 4 seconds, so 3.6 of them fill the bar to 0.9.
  Do("step 3.6");
  const std::string slider = Group("zudarud.com", "DownloadingButton/Bar/DownloadingSlider:Slider.");
  EXPECT_NEAR(Number(slider + "value") / Number(slider + "maxValue"), 0.9f, 0.01f);
  ASSERT_EQ(Do("click " + Group("zudarud.com", "DownloadingButton/CancelDownload")), "ok");
  EXPECT_TRUE(Shown(Group("zudarud.com", "DownloadButton")));
  EXPECT_FALSE(Shown(Group("zudarud.com", "DownloadingButton")));
  ASSERT_EQ(Do("click " + Group("zudarud.com", "DownloadButton")), "ok");
  EXPECT_LT(Number(slider + "value"), 0.05f);
  // Short of the 4 seconds by 0.2. Had the cancelled 3.6 seconds counted, the app would be
  // installed by now; the 0.3 below takes it to 4.1 and past the end.
  Do("step 3.8");
  EXPECT_FALSE(Shown("ZudarudLauncherIcon")) << "the whole time again, and only once pushed";
  // A key that was never stored reads as null, so the cancelled attempt has left nothing behind.
  EXPECT_EQ(Do("pref Zudarud_Downloaded"), "null");
  Do("step 0.3");
  EXPECT_TRUE(Shown("ZudarudLauncherIcon"));
}

TEST_F(BrowserTest, ADownloadedAppStaysOnTheDesktopAcrossARestartAndItsWindowOpensOnTheApp) {
  EXPECT_FALSE(Shown("CasinoLauncherIcon"));
  Load("voradavovo.com");
  ASSERT_EQ(Do("click " + Group("voradavovo.com", "DownloadButton")), "ok");
  Do("step 4.2");
  Do("restart");
  // Enters with language 1, which is why the bet below is expected in Russian.
  ASSERT_NO_FATAL_FAILURE(EnterGame(1));
  Do("step 2");
  Sit();
  EXPECT_TRUE(Shown("CasinoLauncherIcon"));
  // An app that was not downloaded stays away, so the restart restores the stored one and does not
  // simply show them all.
  EXPECT_FALSE(Shown("DarEzidoLauncherIcon"));
  OpenWindow("CasinoLauncherIcon");
  EXPECT_EQ(Text("CasinoWindow/Content/CasinoMachine/CasinoBet/BetText"), "Ставка: 1,00 $");
  OpenWindow("BrowserIcon");
  // The site's page must also know of the download after the restart, and offer no second one.
  Load("VORADAVOVO.COM");
  EXPECT_TRUE(Shown(Group("voradavovo.com", "DownloadedButton")));
  EXPECT_FALSE(Shown(Group("voradavovo.com", "DownloadButton")));
}

TEST_F(BrowserTest, AnAppWindowPopsOpenUnderItsOverlayAndShrinksAway) {
  // The set-up has already opened the browser and waited for it. It is closed here so that the
  // opening itself can be watched.
  ASSERT_EQ(Do("click BrowserWindow/TitleBar/WindowClose"), "ok");
  Do("step 0.1");
  ASSERT_FALSE(Shown("BrowserWindow"));
  // Opening an app rolls for a desktop event. Fixing the roll to none keeps a hack or a crash from
  // stopping the window.
  NextRollIs(DesktopEvent::kNone);
  ASSERT_EQ(Do("click BrowserIcon"), "ok");
  EXPECT_TRUE(Shown("BrowserWindow/Loader"));
  EXPECT_LT(Number("BrowserWindow/Loader/Track/Fill:Image.fillAmount"), 0.1f);
  // The overlay runs on game time, unlike page loads: a whole second at scale zero must leave the
  // bar where it was.
  world().time().timeScale = 0;
  Do("step 1");
  EXPECT_LT(Number("BrowserWindow/Loader/Track/Fill:Image.fillAmount"), 0.1f) << "the overlay waits for the game";
  world().time().timeScale = 1;
  // The bar is full within 0.7 seconds of game time, and the overlay is gone 0.75 later while the
  // window stays.
  Do("step 0.7");
  EXPECT_EQ(Number("BrowserWindow/Loader/Track/Fill:Image.fillAmount"), 1);
  Do("step 0.75");
  EXPECT_FALSE(Shown("BrowserWindow/Loader"));
  EXPECT_TRUE(Shown("BrowserWindow"));
}

}  // namespace
}  // namespace fl::test
