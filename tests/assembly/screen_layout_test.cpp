// Every screen of the game, on a phone held either way, a tablet and monitors up to the ultra-wide,
// in both languages: readable, touchable and whole. The screens are found by asking the running
// game, as the picture book does: the title and its settings, the heads-up display, every task
// object of the flat and the computer used, every button of the heads-up display pressed, the
// player asleep and the colour picker, every app of the unlocked phone (and its inner screens) and
// every window of the desktop opened, each app's tabs, every page of the browser's web, the
// hacker's and the stream's later stages, the on-screen keyboard over a field, and the pause.
#include <algorithm>
#include <string>
#include <vector>

#include "kit/pref_keys.h"
#include "platform/input/device_event.h"
#include "platform/input/input_system.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_layout.h"
#include "support/game_fixture.h"
#include "support/layout_faults.h"

namespace fl::test {
namespace {

struct Shape {
  int width, height;
};
const Shape kShapes[] = {{720, 1280}, {1080, 2400}, {1280, 720}, {1920, 1080}, {2048, 1536}, {2560, 1080}};

// A screen and the driver lines that open it from a fresh start in the flat (or at the title).
struct Opening {
  std::string name;
  bool inFlat = true;
  std::vector<std::string> lines;
  bool byTouch = false;                 // played on a touch screen: the joystick and the look field are drawn
  std::vector<std::string> setup = {};  // preferences stored before the game starts
  std::string tapOn = {};               // a finger taps this element last (a field brings up the keys)
  std::string shows = {};               // what is up once it is open, when the lines alone do not say
  std::string tab = {};                 // a tab pressed last, when it shows (not one yet to be earned)
};

class ScreenLayout : public GameTest {
 protected:
  std::vector<std::string> Paths(const std::string& query) {
    std::vector<std::string> out;
    for (const auto& path : Value::parse(Do(query))) out.push_back(path.get<std::string>());
    return out;
  }

  // What can be opened, asked of the game in the flat.
  std::vector<Opening> Screens() {
    std::vector<Opening> screens = {
        {"the title", false, {"step 4"}},
        {"the title's settings", false, {"step 4", "click LaunchCanvas/SettingsButton", "step 0.5"}},
        {"the first run's language chooser", false, {"step 1", "set LanguageScreen:SceneObject.activeSelf true"}},
        {"the heads-up display with its first tip", true, {"set FirstMessageTip:SceneObject.activeSelf true"}},
        {"the heads-up display on a touch screen", true, {"frames 1"}, true},
    };
    for (const char* user : {"ActionProcess", "DesktopEnter"}) {
      for (const std::string& thing : Paths(std::string("with ") + user)) {
        if (Do("active " + thing) != "true") continue;  // a fridge not bought yet
        screens.push_back({thing, true, {"use " + thing, "step 1"}});
      }
    }
    // The display's own buttons: HUD/<holder>/<button>.
    for (const std::string& button : Paths("with Button")) {
      // (The touch controls' own buttons show with the joystick: the touch screen's opening has them.)
      if (button.rfind("HUD/", 0) == 0 && std::count(button.begin(), button.end(), '/') == 2 &&
          Do("active " + button) == "true") {
        screens.push_back({button, true, {"click " + button, "step 1"}});
      }
    }
    screens.push_back({"the player asleep",
                       true,
                       {"use Bed", "step 0.5", "slide SleepTimeSlider 12", "click StartButton", "step 0.5"},
                       false,
                       {},
                       {},
                       "AsleepPanel"});
    screens.push_back({"the colour picker",
                       true,
                       {"click ToolsButton", "step 0.5", "click ToolRoller", "step 0.5"},
                       false,
                       {},
                       {},
                       "ColorSelector"});
    screens.push_back({"the pause", true, {"press esc", "frames 1", "release esc", "step 1"}});
    AddPhoneApps(screens);
    AddDesktopWindows(screens);
    AddLaterStages(screens);
    return screens;
  }

  // Opened and unlocked, the phone's home screen: each app on it.
  static std::vector<std::string> UnlockedPhone() {
    return {"step 2",    "call InputManager.Phone", "step 0.6", "down LockScreen",
            "step 0.55", "up LockScreen",           "step 0.3"};
  }
  void AddPhoneApps(std::vector<Opening>& screens) {
    screens.push_back({"the phone's home screen", true, UnlockedPhone()});
    for (const std::string& button : Paths("with Button")) {
      if (button.find("/Phone/Screen/HomeScreen/") == std::string::npos || Do("active " + button) != "true") continue;
      std::vector<std::string> lines = UnlockedPhone();
      lines.insert(lines.end(), {"click " + button, "step 0.5"});
      screens.push_back({button, true, lines});
    }
    // The apps' inner screens: the deposit's form, the clip's categories and its filming.
    const std::pair<const char*, const char*> kInner[] = {
        {"BankIcon", "DepositScreen"}, {"ClipsIcon", "ClipsCategories"}, {"ClipsIcon", "ClipsFilming"}};
    for (const auto& [app, inner] : kInner) {
      std::vector<std::string> lines = UnlockedPhone();
      lines.insert(lines.end(), {"click " + std::string(app), "step 0.5",
                                 "set " + std::string(inner) + ":SceneObject.activeSelf true", "step 0.5"});
      screens.push_back({inner, true, lines, false, {}, {}, inner});
    }
  }

  // The tabs of a window.
  std::vector<std::string> TabsOf(const std::string& window) {
    std::vector<std::string> tabs;
    for (const std::string& tab : Paths("with TabMark")) {
      if (tab.find(window + "/") != std::string::npos) tabs.push_back(tab);
    }
    return tabs;
  }

  // Seated at the computer with every app downloaded: each window of the desktop, shown as its
  // launcher icon shows it once the desktop's events have let it open.
  void AddDesktopWindows(std::vector<Opening>& screens) {
    const size_t first = screens.size();
    const std::vector<std::string> seated = {"use Computer", "step 0.5"};
    screens.push_back({"the desktop", true, seated});
    for (const char* event : {"BlueScreenEvent", "HackEvent"}) {
      std::vector<std::string> lines = seated;
      lines.insert(lines.end(), {std::string("call DesktopEvents.") + event, "step 0.5"});
      screens.push_back({event, true, lines});
    }
    std::vector<Opening> tabs;
    for (const std::string& icon : Paths("with AppOpenNClose")) {
      const Value window = Value::parse(Do("get " + icon + ":AppOpenNClose.App"));
      if (!window.is_string()) continue;
      std::vector<std::string> lines = seated;
      lines.insert(lines.end(), {"set " + icon + ":SceneObject.activeSelf true",
                                 "set " + window.get<std::string>() + ":SceneObject.activeSelf true", "step 0.5"});
      screens.push_back({window.get<std::string>(), true, lines});
      for (const std::string& tab : TabsOf(window.get<std::string>())) {
        tabs.push_back({tab, true, lines, false, {}, {}, {}, tab});
      }
    }
    // And once more signed in to every app: past their sign-in screens. Last, since what is
    // stored stays for the screens after.
    const size_t signedOut = screens.size();
    for (size_t i = first; i < signedOut; ++i) {
      Opening signedIn = screens[i];
      signedIn.name += ", signed in";
      for (std::string_view key :
           {keys::TwoWatchRegister, keys::ZuzUrurRegister, keys::DadavRegister, keys::ZudarudRegister}) {
        signedIn.setup.push_back("setpref " + std::string(key) + " string " + std::string(keys::kFlagLogin));
      }
      screens.push_back(signedIn);
    }
    // Each page of an app behind its tabs, signed in.
    for (Opening& tab : tabs) {
      for (std::string_view key :
           {keys::TwoWatchRegister, keys::ZuzUrurRegister, keys::DadavRegister, keys::ZudarudRegister}) {
        tab.setup.push_back("setpref " + std::string(key) + " string " + std::string(keys::kFlagLogin));
      }
      screens.push_back(tab);
    }
  }

  // What comes after a first screen: the hacker's race and its end, the stream's rules, its cards,
  // the question whether to leave it and its totals, every page of the browser's web and the keys
  // a finger types with into the browser.
  void AddLaterStages(std::vector<Opening>& screens) {
    const std::vector<std::string> seated = {"use Computer", "step 0.5"};
    auto after = [&seated](std::vector<std::string> more) {
      std::vector<std::string> lines = seated;
      lines.insert(lines.end(), more.begin(), more.end());
      return lines;
    };
    screens.push_back(
        {"the hacker's race", true, after({"call DesktopEvents.HackEvent", "step 2"}), false, {}, {}, "StartPart2"});
    screens.push_back({"the hacker's result",
                       true,
                       after({"call DesktopEvents.HackEvent", "step 14"}),
                       false,
                       {},
                       {},
                       "Part3Results"});
    const std::vector<std::string> stream = {"set DarEzidoLauncherIcon:SceneObject.activeSelf true",
                                             "set DarEzidoWindow:SceneObject.activeSelf true",
                                             "step 0.5",
                                             "set Needs.Positive 100",
                                             "click CategoryTiles/JustChatting",
                                             "step 0.5"};
    const std::vector<std::string> signedIn = {"setpref " + std::string(keys::TwoWatchRegister) + " string " +
                                               std::string(keys::kFlagLogin)};
    std::vector<std::string> readRules = signedIn;
    readRules.push_back("setpref HowToPlay string true");
    std::vector<std::string> cards = after(stream);
    cards.insert(cards.end(), {"click STARTSCREEN/GoLive", "step 0.5", "click CardGameScreen/Card", "step 0.5"});
    std::vector<std::string> leaving = cards;
    leaving.insert(leaving.end(), {"click StreamingScreen/LeaveStream", "step 0.5"});
    screens.push_back({"the stream's rules", true, after(stream), false, signedIn, {}, "HowToPlayPanel"});
    screens.push_back({"the stream about to start", true, after(stream), false, readRules, {}, "STARTSCREEN"});
    screens.push_back({"the stream's cards", true, cards, false, readRules, {}, "CardGameScreen"});
    screens.push_back({"the stream asking to be left", true, leaving, false, readRules, {}, "LeaveConfirm"});
    std::vector<std::string> totals = cards;
    totals.insert(totals.end(), {"set FinishScreen:SceneObject.activeSelf true", "step 1"});
    screens.push_back({"the stream's totals", true, totals, false, readRules, {}, "FinishScreen"});
    const std::vector<std::string> browsing = after(
        {"set BrowserIcon:SceneObject.activeSelf true", "set BrowserWindow:SceneObject.activeSelf true", "step 0.5"});
    std::vector<std::string> addresses = {"nowhere.example"};  // the page for an address that leads nowhere
    for (const auto& address : Value::parse(Do("get Browser.WebURLs"))) addresses.push_back(address.get<std::string>());
    for (const std::string& address : addresses) {
      std::vector<std::string> lines = browsing;
      lines.insert(lines.end(), {"call Browser.GoTo \"" + address + "\"", "step 2"});
      const std::string page = address == addresses.front() ? "ErrorScreen" : "Site_" + address;
      screens.push_back({"the browser at " + address, true, lines, false, {}, {}, page});
    }
    screens.push_back(
        {"the on-screen keyboard over the browser", true, browsing, true, {}, "HomeField", "KeyboardKeys"});
  }

  // A finger's tap on an element, where it lies now.
  void Tap(const std::string& target) {
    SceneObject* object = world().Find(target);
    ASSERT_NE(object, nullptr) << target;
    const UiNode* node = CurrentUiFrame(world()).Find(object);
    ASSERT_NE(node, nullptr) << target << " is not on a canvas";
    const Vec2 at = node->CentreOnCanvas();
    ASSERT_EQ(Do("tap " + std::to_string(at.x) + " " + std::to_string(at.y)), "ok") << target;
  }

  // `there` false when the screen is not there to see: its tab is on a page put away (the rival
  // teams' tabs on the teams' page) or yet to be earned.
  void Open(const Opening& screen, bool& there) {
    there = true;
    for (const std::string& line : screen.setup) ASSERT_EQ(Do(line), "ok") << screen.name << ": " << line;
    if (screen.inFlat) {
      ASSERT_NO_FATAL_FAILURE(EnterGame());
    } else {
      Do("restart");
    }
    if (screen.byTouch) {
      // A tap in the middle of the view: touch is the input last used.
      HandleInputEvent(DeviceEvent::Finger(7, true, 0.5f, 0.5f));
      HandleInputEvent(DeviceEvent::Finger(7, false, 0.5f, 0.5f));
    }
    for (const std::string& line : screen.lines) ASSERT_EQ(Do(line), "ok") << screen.name << ": " << line;
    if (!screen.tapOn.empty()) {
      ASSERT_NO_FATAL_FAILURE(Tap(screen.tapOn));
    }
    if (!screen.shows.empty()) {
      ASSERT_EQ(Do("active " + screen.shows), "true") << screen.name;
    }
    if (!screen.tab.empty()) {
      there = Do("active " + screen.tab) == "true";
      if (there) {
        ASSERT_EQ(Do("click " + screen.tab), "ok");
      }
      Do("step 0.5");
    }
  }

  // The screen as it is now, at every shape in both languages.
  void Check(const std::string& name) {
    for (int language : {0, 1}) {
      if (Do("call LanguageManager.SetLanguage " + std::to_string(language)) != "ok") continue;
      for (const Shape& shape : kShapes) {
        SetScreenSize(world(), shape.width, shape.height);
        Do("frames 1");
        const std::vector<std::string> faults = LayoutFaults(world()).Find();
        std::string listed;
        for (size_t i = 0; i < faults.size() && i < 12; ++i) listed += "\n  " + faults[i];
        if (faults.size() > 12) listed += "\n  and " + std::to_string(faults.size() - 12) + " more";
        EXPECT_TRUE(faults.empty()) << name << " at " << shape.width << "x" << shape.height << " in "
                                    << (language == 0 ? "English" : "Russian") << ":" << listed;
      }
    }
  }
};

TEST_F(ScreenLayout, EveryScreenAtEveryShapeInBothLanguages) {
  ASSERT_NO_FATAL_FAILURE(EnterGame());
  const std::vector<Opening> screens = Screens();
  ASSERT_GT(screens.size(), 20u) << "the game was asked for its screens and named few";
  for (const Opening& screen : screens) {
    bool there = true;
    ASSERT_NO_FATAL_FAILURE(Open(screen, there));
    if (!there) continue;
    Check(screen.name);
    if (screen.byTouch) {
      EXPECT_EQ(Do("get JoySticks:CanvasGroup.alpha"), "1.0") << "the touch controls are not drawn";
      ResetInput();
    }
  }
}

}  // namespace
}  // namespace fl::test
