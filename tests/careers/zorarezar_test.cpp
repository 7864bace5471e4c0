// The short-clip app on the phone: the tapping minigame that publishes a clip (by the mouse, a
// touch, the action key and a controller's button), what each category pays, the followers that
// come every 30 seconds of game time, and the list of clips across a restart.
#include <cmath>
#include <string>
#include <vector>

#include "platform/input/device_event.h"
#include "platform/input/input_system.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_layout.h"
#include "support/phone_fixture.h"
#include "ui/number_format.h"

namespace fl::test {
namespace {

class ClipsTest : public PhoneTest {
 public:
  // Taps on the circle, one a frame.
  void Taps(int count) {
    for (int i = 0; i < count && Shown("ClipsFilming"); ++i) ASSERT_EQ(Do("click ClipsTapArea"), "ok");
  }
  void Frames(int count) { Do("frames " + std::to_string(count)); }
  // A controller's control, then a frame.
  void Pad(const std::string& control) {
    ASSERT_EQ(Do("pad " + control), "ok");
    Frames(1);
  }

 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(PhoneTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(OpenClips());
  }
  void TearDown() override {
    ResetInput();
    PhoneTest::TearDown();
  }

  void OpenClips() {
    ASSERT_NO_FATAL_FAILURE(OpenPhone());
    ASSERT_NO_FATAL_FAILURE(Unlock());
    ASSERT_NO_FATAL_FAILURE(OpenApp("ClipsIcon"));
    ASSERT_TRUE(Shown("ClipsApp"));
  }

  // The new-clip button, then the category's tile: the minigame comes up.
  void Choose(const std::string& category) {
    ASSERT_EQ(Do("click ClipsNewButton"), "ok");
    ASSERT_EQ(Do("click ClipsTile" + category), "ok");
    ASSERT_TRUE(Shown("ClipsFilming"));
  }

  void Publish(const std::string& category) {
    ASSERT_NO_FATAL_FAILURE(Choose(category));
    ASSERT_NO_FATAL_FAILURE(Taps(12));
    ASSERT_FALSE(Shown("ClipsFilming")) << category << " was not published";
  }

  int Clips() { return static_cast<int>(Value::parse(Do("get ZoraRezarUnits.contentNames")).size()); }
  int Followers() { return Value::parse(Do("get ZoraRezar.followers")).get<int>(); }
  float Number(const std::string& target) { return Value::parse(Do("get " + target)).get<float>(); }

  // What the list shows, item by item: the item's name and its first label.
  std::vector<std::pair<std::string, std::string>> ShownList() {
    std::vector<std::pair<std::string, std::string>> shown;
    SceneObject* list = world().Find("ClipContent");
    if (!list) return shown;
    for (const auto& item : list->children()) shown.emplace_back(item->name(), LabelTextOf(*item).value_or(""));
    return shown;
  }
};

// Twelve quick taps fill the circle and eleven never do, one tap a frame at every frame rate a
// phone or a monitor runs at. A pause empties the circle but never below empty, so the next twelve
// taps still publish.
struct TapRun {
  const char* name;
  int fps;
  int pausedFirst;  // seconds of waiting after a first tap, before the run
  int taps;
  bool published;
};

const TapRun kTapRuns[] = {
    {"TwelveAt30", 30, 0, 12, true},
    {"TwelveAt60", 60, 0, 12, true},
    {"TwelveAt144", 144, 0, 12, true},
    {"ElevenAt60", 60, 0, 11, false},
    {"ElevenAt1000", 1000, 0, 11, false},
    {"TwelveAfterAPauseAt30", 30, 3, 12, true},
    {"TwelveAfterAPauseAt60", 60, 3, 12, true},
};

class ClipTaps : public ClipsTest, public ::testing::WithParamInterface<TapRun> {};

TEST_P(ClipTaps, PublishOnlyOnceTheCircleIsFull) {
  const TapRun& run = GetParam();
  ASSERT_NO_FATAL_FAILURE(Choose("Dance"));
  if (run.pausedFirst > 0) {
    Taps(1);
    Do("step " + std::to_string(run.pausedFirst));
    EXPECT_TRUE(Is("ZoraRezarClicker.CurrentScale", "0", 0)) << "empty, never below";
    EXPECT_TRUE(Is("BlueCircle:Transform.localScale", "[0, 0, 1]", 0));
  }
  ASSERT_EQ(Do("fps " + std::to_string(run.fps)), "ok");
  Taps(run.taps);
  EXPECT_EQ(!Shown("ClipsFilming"), run.published);
  EXPECT_EQ(Clips(), run.published ? 1 : 0);
  if (!run.published) {
    const float fill = Number("ZoraRezarClicker.CurrentScale");
    EXPECT_GT(fill, 0.8f);
    EXPECT_TRUE(Is("BlueCircle:Transform.localScale", "[" + FormatPlain(fill) + ", " + FormatPlain(fill) + ", 1]"));
    Do("step 30");
    EXPECT_TRUE(Is("ZoraRezarClicker.CurrentScale", "0", 0)) << "shrinks away, no lower";
    EXPECT_EQ(Clips(), 0);
  } else {
    EXPECT_FALSE(Shown("ClipsCategories"));
    EXPECT_FALSE(Shown("ClipsEmpty"));
  }
}

INSTANTIATE_TEST_SUITE_P(Clips, ClipTaps, ::testing::ValuesIn(kTapRuns),
                         [](const auto& c) { return std::string(c.param.name); });

// Each way a player taps counts: the mouse on the circle, a finger on it, the action key and a
// controller's use button anywhere while the minigame is up.
struct TapWay {
  const char* name;
  void (*tap)(ClipsTest&);
};

void TapByMouse(ClipsTest& t) { t.Taps(1); }

void TapByTouch(ClipsTest& t) {
  World& world = World::Current();
  const UiNode* node = CurrentUiFrame(world).Find(world.Find("ClipsTapArea"));
  ASSERT_NE(node, nullptr);
  const Screen& screen = ScreenOf(world);
  const Vec2 size = CanvasScaleFor(screen.width, screen.height).size;
  const Vec2 at = node->CentreOnCanvas();
  const float x = at.x / size.x;
  const float y = 1 - at.y / size.y;
  HandleSdlEvent(world, DeviceEvent::Finger(3, true, x, y));
  HandleSdlEvent(world, DeviceEvent::Finger(3, false, x, y));
  t.Frames(1);
}

void TapByActionKey(ClipsTest& t) {
  HandleInputEvent(DeviceEvent::Key("e", true));
  HandleInputEvent(DeviceEvent::Key("e", false));
  t.Frames(1);
}

void TapByController(ClipsTest& t) {
  t.Pad("buttonWest 1");
  t.Pad("buttonWest 0");
}

const TapWay kTapWays[] = {
    {"Mouse", TapByMouse},
    {"Touch", TapByTouch},
    {"ActionKey", TapByActionKey},
    {"Controller", TapByController},
};

class ClipTapWays : public ClipsTest, public ::testing::WithParamInterface<TapWay> {};

TEST_P(ClipTapWays, EachTapFillsTheCircleAndTwelvePublish) {
  ASSERT_NO_FATAL_FAILURE(Choose("Joke"));
  Do("fps 120");
  GetParam().tap(*this);
  EXPECT_NEAR(Number("ZoraRezarClicker.CurrentScale"), 0.085f, 0.01f);
  for (int i = 1; i < 12; ++i) GetParam().tap(*this);
  EXPECT_FALSE(Shown("ClipsFilming"));
  EXPECT_EQ(Clips(), 1);
}

INSTANTIATE_TEST_SUITE_P(Clips, ClipTapWays, ::testing::ValuesIn(kTapWays),
                         [](const auto& c) { return std::string(c.param.name); });

// Outside the minigame the action key uses the flat as always and taps nothing.
TEST_F(ClipsTest, TheActionKeyTapsOnlyWhileTheMinigameIsUp) {
  ASSERT_NO_FATAL_FAILURE(Choose("Joke"));
  ASSERT_EQ(Do("click ClipsFilmingCancel"), "ok");
  EXPECT_FALSE(Shown("ClipsFilming"));
  EXPECT_FALSE(Shown("ClipsCategories"));
  for (int i = 0; i < 14; ++i) TapByActionKey(*this);
  EXPECT_EQ(Clips(), 0);
  ASSERT_EQ(Do("click ClipsNewButton"), "ok");
  ASSERT_EQ(Do("click ClipsTileJoke"), "ok");
  EXPECT_TRUE(Is("ZoraRezarClicker.CurrentScale", "0", 0)) << "a fresh circle each time";
}

// What a clip of each category brings: views as two draws multiplied, followers from the second
// draw's range, a little money and experience, as the category says.
struct CategoryPay {
  const char* name;
  int aLow, aHigh, bLow, bHigh;
  bool followers;
  float moneyLow, moneyHigh;
  int exp;
};

const CategoryPay kCategoryPays[] = {
    {"Dance", 6000, 14999, 2, 4, true, 0.35f, 0.75f, 1},    {"Cooking", 1000, 2999, 10, 19, true, 0, 0, 1},
    {"Animals", 10000, 19999, 5, 9, true, 0.35f, 0.75f, 3}, {"Joke", 15000, 29999, 1, 2, true, 0.35f, 0.75f, 1},
    {"Eduction", 100, 599, 25, 59, true, 0, 0, 3},          {"Monetization", 1000, 4999, 5, 24, false, 1.1f, 3.5f, 0},
};

bool IsProductOf(int views, const CategoryPay& pay) {
  for (int b = pay.bLow; b <= pay.bHigh; ++b) {
    if (views % b == 0 && views / b >= pay.aLow && views / b <= pay.aHigh) return true;
  }
  return false;
}

class ClipPays : public ClipsTest, public ::testing::WithParamInterface<CategoryPay> {};

TEST_P(ClipPays, EachClipBringsWhatItsCategorySays) {
  const CategoryPay& pay = GetParam();
  for (int clip = 0; clip < 3; ++clip) {
    const float balance = Number("BankPhone.Balance");
    const int followers = Followers();
    const int exp = Value::parse(Do("get Needs.Exp")).get<int>();
    ASSERT_NO_FATAL_FAILURE(Publish(pay.name));
    const Value views = Value::parse(Do("get ZoraRezarUnits.contentViews"));
    ASSERT_EQ(views.size(), static_cast<size_t>(clip + 1));
    const int made = views.back().get<int>();
    EXPECT_TRUE(IsProductOf(made, pay)) << made;
    EXPECT_EQ(ShownList().back(), std::make_pair(std::string(pay.name), FormatN0(static_cast<float>(made))));
    const int gained = Followers() - followers;
    if (pay.followers) {
      EXPECT_GE(gained, pay.bLow);
      EXPECT_LE(gained, pay.bHigh);
    } else {
      EXPECT_EQ(gained, 0);
    }
    const float paid = Number("BankPhone.Balance") - balance;
    EXPECT_GE(paid, pay.moneyLow - 1e-4f);
    EXPECT_LE(paid, pay.moneyHigh + 1e-4f);
    EXPECT_EQ(Value::parse(Do("get Needs.Exp")).get<int>() - exp, pay.exp);
    if (pay.followers) {
      EXPECT_EQ(Do("pref TTfollowers"), std::to_string(Followers()));
    }
  }
  EXPECT_EQ(Do("text ClipsFollowersText"), "\"⋆ " + FormatN0(static_cast<float>(Followers())) + "\"");
}

INSTANTIATE_TEST_SUITE_P(Clips, ClipPays, ::testing::ValuesIn(kCategoryPays),
                         [](const auto& c) { return std::string(c.param.name); });

// Every 30 seconds of game time: 0 to 3 followers for each clip, and none without clips.
struct FollowerTick {
  const char* name;
  int clips;
};

const FollowerTick kFollowerTicks[] = {{"FiveClips", 5}, {"NoClips", 0}};

class ClipFollowers : public GameTest, public ::testing::WithParamInterface<FollowerTick> {};

TEST_P(ClipFollowers, EveryThirtyGameSecondsEachClipBringsUpToThree) {
  const int clips = GetParam().clips;
  // The clips as an earlier run stored them.
  for (int i = 0; i < clips; ++i) {
    Do("setpref TTcontentNames" + std::to_string(i) + " string Cooking");
    Do("setpref TTcontentViews" + std::to_string(i) + " int 1000");
  }
  Do("setpref TTcontentCount int " + std::to_string(clips));
  ASSERT_NO_FATAL_FAILURE(EnterGame());
  Do("frames 1");
  ASSERT_EQ(Value::parse(Do("get ZoraRezarUnits.contentItems")).size(), static_cast<size_t>(clips));
  Do("step 15");  // halfway to the first tick: each of the steps below holds exactly one
  std::vector<int> gains;
  for (int tick = 0; tick < 12; ++tick) {
    const int before = Value::parse(Do("get ZoraRezar.followers")).get<int>();
    Do("step 30");
    gains.push_back(Value::parse(Do("get ZoraRezar.followers")).get<int>() - before);
  }
  for (const int gain : gains) {
    EXPECT_TRUE(gain == 0 || gain == clips || gain == 2 * clips || gain == 3 * clips) << gain;
  }
  int total = 0;
  for (const int gain : gains) total += gain;
  if (clips == 0) {
    EXPECT_EQ(total, 0);
  } else {
    EXPECT_GT(total, 0) << "twelve ticks without a single follower";
    EXPECT_EQ(Do("pref TTfollowers"), std::to_string(total));
  }
  // The pause stops the clock the followers come by.
  const std::string before = Do("get ZoraRezar.followers");
  ASSERT_EQ(Do("call InputManager.Paused"), "ok");
  Do("step 120");
  EXPECT_EQ(Do("get ZoraRezar.followers"), before);
}

INSTANTIATE_TEST_SUITE_P(Clips, ClipFollowers, ::testing::ValuesIn(kFollowerTicks),
                         [](const auto& c) { return std::string(c.param.name); });

// The list, the followers and the hidden empty view come back after a restart, clip for clip.
TEST_F(ClipsTest, TheListAndTheFollowersComeBackAfterARestart) {
  EXPECT_TRUE(Shown("ClipsEmpty"));
  EXPECT_EQ(Do("text ClipsFollowersText"), "\"⋆ 0\"");
  for (const char* category : {"Animals", "Monetization", "Eduction", "Animals"}) {
    ASSERT_NO_FATAL_FAILURE(Publish(category));
  }
  const auto list = ShownList();
  ASSERT_EQ(list.size(), 4u);
  const std::string names = Do("get ZoraRezarUnits.contentNames");
  const std::string views = Do("get ZoraRezarUnits.contentViews");
  const std::string followers = Do("text ClipsFollowersText");
  EXPECT_EQ(names, R"(["Animals","Monetization","Eduction","Animals"])");
  EXPECT_EQ(Do("pref TTcontentCount"), "4");

  ASSERT_NO_FATAL_FAILURE(EnterGame());
  Do("frames 1");
  EXPECT_EQ(Do("get ZoraRezarUnits.contentNames"), names);
  EXPECT_EQ(Do("get ZoraRezarUnits.contentViews"), views);
  EXPECT_EQ(ShownList(), list);
  EXPECT_EQ(Do("text ClipsFollowersText"), followers);
  Do("step 2");
  ASSERT_NO_FATAL_FAILURE(OpenClips());
  EXPECT_FALSE(Shown("ClipsEmpty"));
  // A fifth clip after the restart is stored after the four.
  ASSERT_NO_FATAL_FAILURE(Publish("Joke"));
  EXPECT_EQ(Do("pref TTcontentCount"), "5");
  EXPECT_EQ(Do("pref TTcontentNames4"), "\"Joke\"");
  EXPECT_EQ(Do("pref TTcontentNames1"), "\"Monetization\"");
}

// A count past the clips stored reads as the clips there are, said once; the followers stop at the
// largest count instead of wrapping round to a negative one.
TEST_F(ClipsTest, AHugeStoredCountAndTheMostFollowersStayInRange) {
  ASSERT_NO_FATAL_FAILURE(
      EnterGameAfter({LanguageLine(0), "setpref FirstMessage string readed", "setpref 0 string readed",
                      "setpref TTcontentCount int 2147483647", "setpref TTcontentNames0 string Animals",
                      "setpref TTcontentViews0 int 40", "setpref TTfollowers int 2147483640"}));
  Do("frames 1");
  EXPECT_EQ(Do("get ZoraRezarUnits.contentNames"), R"(["Animals"])");
  const std::string log = Do("log");
  EXPECT_NE(log.find("TTcontentCount\\\" holds 2147483647, but the list stores 1"), std::string::npos) << log;
  EXPECT_EQ(log.find("has no category"), std::string::npos) << log;
  ASSERT_EQ(Do("call ZoraRezar.AddFollowers 100"), "ok");
  EXPECT_EQ(Followers(), 2147483647);
  ASSERT_EQ(Do("call ZoraRezar.AddFollowers -2147483647"), "ok");
  EXPECT_EQ(Followers(), 0);
  ASSERT_EQ(Do("call ZoraRezar.AddFollowers -5"), "ok");
  EXPECT_EQ(Followers(), 0);
}

// Cancelling the category screen closes the minigame with it and publishes nothing.
TEST_F(ClipsTest, CancellingClosesBothScreensAndPublishesNothing) {
  ASSERT_NO_FATAL_FAILURE(Choose("Cooking"));
  Taps(6);
  ASSERT_EQ(Do("click ClipsFilmingCancel"), "ok");
  EXPECT_FALSE(Shown("ClipsFilming"));
  EXPECT_FALSE(Shown("ClipsCategories"));
  EXPECT_EQ(Clips(), 0);
  EXPECT_EQ(Do("pref TTCreatingName"), "\"Cooking\"") << "the chosen category stays stored";
  EXPECT_TRUE(Shown("ClipsEmpty"));
}

// In Russian the tiles, the captions and the numbers read the Russian way.
TEST_F(ClipsTest, RussianTilesAndNumbers) {
  ASSERT_EQ(Do("call LanguageManager.SetLanguage 1"), "ok");
  Do("frames 1");
  ASSERT_NO_FATAL_FAILURE(Publish("Animals"));
  const int views = Value::parse(Do("get ZoraRezarUnits.contentViews"))[0].get<int>();
  EXPECT_EQ(ShownList()[0].second, FormatN(static_cast<float>(views), 0, 1));
  EXPECT_NE(ShownList()[0].second.find("\u00a0"), std::string::npos) << "at least 50 000 views are grouped";
  EXPECT_EQ(Do("text ClipContent/Animals/Name"), "\"Животные\"");
  ASSERT_EQ(Do("click ClipsNewButton"), "ok");
  EXPECT_EQ(Do("text ClipsTileEduction/Name"), "\"Обучение\"");
  EXPECT_EQ(Do("text ClipsNewButton"), "\"+ Новый клип\"");
}

}  // namespace
}  // namespace fl::test
