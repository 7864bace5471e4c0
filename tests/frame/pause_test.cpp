// Pausing and resuming, the pause screen's buttons, and leaving the game from it.
#include <string>
#include <vector>

#include "frame/web_link.h"
#include "platform/prefs/pref_store.h"
#include "support/game_fixture.h"

namespace fl::test {
namespace {

// The two colours differ only in the last number, the opacity, so the fade runs from 0 to 0.78 and
// back.
constexpr char kShown[] = "[0.02, 0.03, 0.06, 0.78]";
constexpr char kHidden[] = "[0.02, 0.03, 0.06, 0]";

class PauseTest : public GameTest {
 protected:
  // Every test below starts inside the game, not on the title screen.
  PauseTest() { EnterGame(); }
};

TEST_F(PauseTest, EscapePausesAndEscapeAgainResumes) {
  Press("esc");
  EXPECT_EQ(Do("timescale"), "0.0");
  EXPECT_EQ(Do("get InputManager.GameIsPaused"), "true");
  EXPECT_EQ(Do("active PauseScreen"), "true");
  EXPECT_EQ(Do("active UserInterface"), "false");
  EXPECT_EQ(Do("active JoySticks"), "false");
  // Time is stopped at this point, so the background can reach its full colour only if the fade
  // runs on real time.
  Do("step 0.1");
  EXPECT_TRUE(Is("Pause.backgroundImage:Image.color", kShown));
  Press("esc");
  EXPECT_EQ(Do("timescale"), "1.0");
  EXPECT_EQ(Do("active JoySticks"), "true");
  // The resume's fade is bracketed: the screen is still up after 0.15 s and gone by 0.25 s. The
  // joysticks are back at once, but the rest of the interface is looked for only when the screen
  // has gone.
  Do("step 0.15");
  EXPECT_EQ(Do("active PauseScreen"), "true");
  Do("step 0.1");
  EXPECT_EQ(Do("active PauseScreen"), "false");
  EXPECT_EQ(Do("active UserInterface"), "true");
  EXPECT_TRUE(Is("Pause.backgroundImage:Image.color", kHidden));
}

TEST_F(PauseTest, ButtonsPauseAndResume) {
  ASSERT_EQ(Do("click PauseButton"), "ok");
  EXPECT_EQ(Do("get InputManager.GameIsPaused"), "true");
  Do("step 0.2");
  ASSERT_EQ(Do("click ResumeButton"), "ok");
  Do("step 0.3");
  EXPECT_EQ(Do("get InputManager.GameIsPaused"), "false");
  EXPECT_EQ(Do("active PauseScreen"), "false");
}

// Pausing again before the resume's fade has finished keeps the pause screen up.
TEST_F(PauseTest, QuickPauseResumePauseStaysPaused) {
  // No time passes between the three presses, so the resume's fade is still pending when the last
  // one pauses again. Half a second is longer than that fade, so a hide that had not been
  // cancelled would show up here.
  Press("esc");
  Press("esc");
  Press("esc");
  Do("step 0.5");
  EXPECT_EQ(Do("timescale"), "0.0");
  EXPECT_EQ(Do("active PauseScreen"), "true");
  EXPECT_EQ(Do("active UserInterface"), "false");
  EXPECT_TRUE(Is("Pause.backgroundImage:Image.color", kShown));
}

TEST_F(PauseTest, SettingsSlideInAndOutWhileTimeStandsStill) {
  Press("esc");
  ASSERT_EQ(Do("click SettingsButton"), "ok");
  Do("step 0.3");
  // The two panels move together by 1600 units: the pause buttons leave upwards while the settings
  // come up from -1600 to 0, and going back reverses both.
  EXPECT_TRUE(Is("PauseButtons:RectTransform.anchoredPosition", "[0, 1600]"));
  EXPECT_TRUE(Is("SettingsButtons:RectTransform.anchoredPosition", "[0, 0]"));
  ASSERT_EQ(Do("click SettingsButtons/BackButton"), "ok");
  Do("step 0.3");
  EXPECT_TRUE(Is("PauseButtons:RectTransform.anchoredPosition", "[0, 0]"));
  EXPECT_TRUE(Is("SettingsButtons:RectTransform.anchoredPosition", "[0, -1600]"));
}

TEST_F(PauseTest, WebsiteButtonOpensTheConfiguredLink) {
  std::vector<std::string> opened;
  SetUrlOpener([&opened](std::string_view link) {
    opened.emplace_back(link);
    return true;
  });
  Press("esc");
  ASSERT_EQ(Do("click WebsiteButton"), "ok");
  // The opener refers to a local vector, so it must be out of use before the test returns.
  SetUrlOpener(nullptr);
  EXPECT_EQ(opened, std::vector<std::string>{"https://www.example.org/flatlife"});
  EXPECT_EQ(Do("active WebsiteNote"), "true");
  // The note goes with the pause screen and does not come back with it.
  Press("esc");
  // This outlasts the fade, so the screen is really hidden before the next press brings it back.
  Do("step 0.3");
  Press("esc");
  EXPECT_EQ(Do("active PauseScreen"), "true");
  EXPECT_EQ(Do("active WebsiteNote"), "false");
}

// The note tells the truth: a browser that could not be asked to open the page is said so.
TEST_F(PauseTest, WebsiteNoteSaysWhetherTheBrowserOpened) {
  const struct {
    bool opens;
    const char* note;
  } cases[] = {
      {true, "\"Opening the website in your browser…\""},
      {false, "\"The website could not be opened in your browser\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opens ? "opens" : "fails");
    SetUrlOpener([&c](std::string_view) { return c.opens; });
    Press("esc");
    ASSERT_EQ(Do("click WebsiteButton"), "ok");
    SetUrlOpener(nullptr);
    EXPECT_EQ(Do("active WebsiteNote"), "true");
    // The driver answers with a JSON string, so the quotes are part of the expected text.
    EXPECT_EQ(Do("text WebsiteNote"), c.note);
    // Each case has to end unpaused with the fade over, because the next one starts with the same
    // key, which would otherwise resume instead of pausing.
    Press("esc");
    Do("step 0.3");
  }
}

// Back on the title the game runs again, and a game has been played, so saves can be erased.
TEST_F(PauseTest, MainMenuReturnsToARunningTitle) {
  Press("esc");
  ASSERT_EQ(Do("click MainMenuButton"), "ok");
  // The pause had stopped time, so the loading delay must count real seconds. The title must then
  // start at normal speed and not inherit the zero.
  Do("step 1.05");
  RunUntilScene("Launch", 5);
  EXPECT_EQ(Do("timescale"), "1.0");
  EXPECT_EQ(Do("active DeleteSavesButton"), "true");
  EXPECT_EQ(CountOf("Needs"), 0u);
}

TEST_F(PauseTest, EscapeWhileLoadingChangesNothing) {
  Press("esc");
  ASSERT_EQ(Do("click MainMenuButton"), "ok");
  // The same key would normally resume. During loading it must leave the pause and both screens
  // alone, and the count of one each at the end shows that no second load took place.
  Press("esc");
  EXPECT_EQ(Do("get InputManager.GameIsPaused"), "true");
  EXPECT_EQ(Do("active PauseScreen"), "true");
  EXPECT_EQ(Do("active LoadingScreen"), "true");
  Do("step 1");
  RunUntilScene("Launch", 5);
  EXPECT_EQ(CountOf("LanguageManager"), 1u);
  EXPECT_EQ(CountOf("LaunchControl"), 1u);
}

TEST_F(PauseTest, QuitLeavesTheGameWithTheNeedsWritten) {
  Do("set Needs.hunger 33");
  Press("esc");
  ASSERT_EQ(Do("click QuitButton"), "ok");
  // Finding the text at position 0 makes this a test of how the reply begins: once the game has
  // been left, even a plain question is refused.
  EXPECT_EQ(Do("scene").rfind("error:", 0), 0u);
  // The value is read from the file through a store of its own, so it must have been written on
  // leaving, not merely held in memory.
  const auto store = OpenPrefs(dir() / "prefs.sqlite");
  EXPECT_FLOAT_EQ(store->GetFloat("NeedHunger"), 33);
}

// Leaving the game's window (or a phone's app) for another: the game in the flat pauses, what
// quitting writes is written at once, and nothing is undone on coming back.
TEST_F(PauseTest, LosingTheFocusPausesOnceAndComingBackLeavesThePauseUp) {
  ASSERT_EQ(Do("focus off"), "ok");
  EXPECT_EQ(Do("get InputManager.GameIsPaused"), "true");
  EXPECT_EQ(Do("timescale"), "0.0");
  EXPECT_EQ(Do("active PauseScreen"), "true");
  // A second loss (a phone's background after the window's) must not resume it.
  ASSERT_EQ(Do("focus off"), "ok");
  ASSERT_EQ(Do("focus on"), "ok");
  Do("step 1");
  EXPECT_EQ(Do("get InputManager.GameIsPaused"), "true");
  EXPECT_EQ(Do("active PauseScreen"), "true");
  EXPECT_EQ(Do("focus sideways"), "error: focus needs on or off");
}

TEST_F(PauseTest, LosingTheFocusKeepsTheNeedsAndTheClockAtOnce) {
  ASSERT_EQ(Do("set Needs.hunger 42.5"), "ok");
  ASSERT_EQ(Do("set Needs.sleep 7.25"), "ok");
  Do("step 2");
  const std::string hunger = Do("get Needs.hunger"), sleep = Do("get Needs.sleep"), clock = Do("get Clock.time");
  ASSERT_NE(Do("pref Clock"), clock);
  ASSERT_EQ(Do("focus off"), "ok");
  EXPECT_EQ(Do("pref NeedHunger"), hunger);
  EXPECT_EQ(Do("pref NeedSleep"), sleep);
  EXPECT_EQ(Do("pref Clock"), clock);
}

TEST_F(PauseTest, LosingTheFocusOverThePhoneLeavesThePhoneUp) {
  ASSERT_EQ(Do("call InputManager.Phone"), "ok");
  Do("step 0.5");
  ASSERT_EQ(Do("active InputManager._PhoneObject"), "true");
  ASSERT_EQ(Do("focus off"), "ok");
  Do("step 0.2");
  EXPECT_EQ(Do("get InputManager.GameIsPaused"), "false");
  EXPECT_EQ(Do("active InputManager._PhoneObject"), "true");
}

}  // namespace
}  // namespace fl::test
