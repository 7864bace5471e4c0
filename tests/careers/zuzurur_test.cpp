// The video platform on the computer: signing in with the login name, making named videos and
// their views by the channel's subscribers, the growth every minute of real time and the payout
// at 100 dollars, the list across a restart, and names of every kind: repeated, long, Cyrillic,
// empty, or spelled like another key of the store.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/screen.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_layout.h"
#include "support/desktop_fixture.h"
#include "ui/number_format.h"

namespace fl::test {
namespace {

// Drives the ZuzUrur window through the text commands of the desktop fixture and checks the
// results in two places: the stored preferences and what the screen shows. A test that needs the
// window calls Enter or EnterRegistered, then Open, and only then MakeVideo or its own clicks. The
// preferences are the state all these steps share, and they outlast a second Enter, which is how a
// restart is played. Time moves by "step" commands, so waits are given in seconds of game
// stepping. Where views or growth may vary, the case tables hold ranges or lists of allowed values
// instead of single results.
constexpr char kZuzUrurView[] = "ZuzUrurWindow/Content";
constexpr char kZuzUrurRevenuePaid[] = "Video revenue has been paid out";

// The helpers rely on one layout of the store: ZuzUrurCount holds the number of videos, and video
// i, counted from 0, has ZuzUrurViews<i> and ZuzUrurNames<i>. ZuzUrurViews without an index is the
// total of the channel, a key of its own.
class ZuzUrurTest : public DesktopTest {
 protected:
  // Into the game with the app downloaded, after the `extra` lines (preferences to start from).
  void Enter(const std::vector<std::string>& extra = {}) {
    // These lines must run before the game is entered, so that it starts from the preferences they
    // write.
    for (const std::string& line : extra) Do(line);
    // A fatal assertion leaves only the function it stands in. The wrapper makes Enter stop too,
    // and callers wrap Enter, Open and MakeVideo for the same reason.
    ASSERT_NO_FATAL_FAILURE(EnterGameAfter({LanguageLine(0), "setpref FirstMessage string readed",
                                            "setpref 0 string readed", "setpref ZuzUrur_Downloaded string true"}));
    Do("step 2");
  }
  void EnterRegistered(std::vector<std::string> extra = {}) {
    // This is the value a successful sign-in stores, so the window skips the register screen. The
    // list is taken by value because it is added to here.
    extra.push_back("setpref ZuzUrurRegister string Login");
    Enter(extra);
  }
  void Open() {
    ASSERT_NO_FATAL_FAILURE(Sit());
    ASSERT_NO_FATAL_FAILURE(OpenWindow("ZuzUrurLauncherIcon"));
  }
  static std::string In(const std::string& part) { return std::string(kZuzUrurView) + "/" + part; }
  static std::string Row(int i) {
    // The index matches the one in the store, so Row(2) ends in NTVideo2 and shows ZuzUrurNames2.
    // Looking up the row after the last one is how tests prove that the list has ended.
    return In("ZuzUrurBody/ZuzUrurVideosPage/ZuzUrurVideoList/ZuzUrurVideoContent/NTVideo" + std::to_string(i));
  }
  // Types the name on the new video page, publishes it and waits until it is out.
  void MakeVideo(const std::string& name) {
    ASSERT_EQ(Do("click ZuzUrurNewTab"), "ok");
    ASSERT_EQ(Do("type ZuzUrurNameField " + name), "ok");
    ASSERT_EQ(Do("click ZuzUrurPublish"), "ok");
    // Publishing lasts ten seconds; the extra 0.1 puts the step past the end instead of right on
    // it.
    Do("step 10.1");
    ASSERT_FALSE(Shown("ZuzUrurCreatingScreen"));
  }
  // A key that is not stored replies null, which is no number. Tests that expect a key to be
  // missing therefore compare the raw reply with "null" and do not come through here.
  int IntPref(const std::string& key) { return Value::parse(Do("pref " + key)).get<int>(); }
  float FloatPref(const std::string& key) { return Value::parse(Do("pref " + key)).get<float>(); }
  // The raw reply has the string in quotes, as in "\"Login\"". Parsing takes them off, so the
  // result compares directly with the name typed.
  std::string StringPref(const std::string& key) { return Value::parse(Do("pref " + key)).get<std::string>(); }
  bool AlertShown(const std::string& text) {
    for (const std::string& shown : ShownAlerts()) {
      if (shown == text) return true;
    }
    return false;
  }
  // A channel of `count` videos already in the store.
  static std::vector<std::string> Channel(int count) {
    std::vector<std::string> lines = {"setpref ZuzUrurCount int " + std::to_string(count)};
    for (int i = 0; i < count; ++i) {
      // Views start at 10 so that rows can be told apart: Channel(2) stores views 10 and 11 under
      // the names "Video 0" and "Video 1". The total in ZuzUrurViews is not written.
      lines.push_back("setpref ZuzUrurViews" + std::to_string(i) + " int " + std::to_string(10 + i));
      lines.push_back("setpref ZuzUrurNames" + std::to_string(i) + " string Video " + std::to_string(i));
    }
    return lines;
  }
};

struct ZuzUrurSignInCase {
  const char* name;
  const char* typed;
  bool registered;
};

// Letter case does not matter but every blank does: one more at either end, or the middle one left
// out, is enough to be refused.
const ZuzUrurSignInCase kZuzUrurSignIns[] = {
    {"AsTheFriendWroteIt", "xsawqq rqlktknn", true}, {"MixedCase", "XsawQQ rqlKTKNN", true},
    {"TrailingBlank", "xsawqq rqlktknn ", false},    {"LeadingBlank", " xsawqq rqlktknn", false},
    {"WithoutTheBlank", "xsawqqrqlktknn", false},
};

class ZuzUrurSignIns : public ZuzUrurTest, public ::testing::WithParamInterface<ZuzUrurSignInCase> {};

TEST_P(ZuzUrurSignIns, OnlyTheLoginNameLetsThePlayerIn) {
  const ZuzUrurSignInCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Enter());
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(Shown(In("RegisterScreen")));
  // As typed, blanks and all.
  world().Find(In("RegisterScreen/LoginField"))->GetComponent<InputField>()->SetText(c.typed);
  ASSERT_EQ(Do("click " + In("RegisterScreen/RegisterButton")), "ok");
  // The replies are compared raw, so a refused name must leave the key missing altogether, not
  // merely empty.
  EXPECT_EQ(Do("pref ZuzUrurRegister"), c.registered ? "\"Login\"" : "null");
  EXPECT_EQ(Shown(In("RegisterScreen")), !c.registered);
  EXPECT_EQ(Shown(In("RegisterScreen/ErrorReg")), !c.registered);
  if (c.registered) {
    EXPECT_TRUE(Shown("ZuzUrurWindow/Loader"));
    // The loader covers the channel at first; 1.5 seconds is enough for the videos page to take
    // its place.
    Do("step 1.5");
    EXPECT_TRUE(Shown("ZuzUrurVideosPage"));
    // In for good: the next game opens straight onto the channel.
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_FALSE(Shown(In("RegisterScreen")));
    return;
  }
  // A refused name is also cleared from the field, so the next attempt starts from nothing.
  EXPECT_EQ(Do("get " + In("RegisterScreen/LoginField") + ":InputField.text"), "\"\"");
  // Typing again puts the error away.
  ASSERT_EQ(Do("type " + In("RegisterScreen/LoginField") + " x"), "ok");
  EXPECT_FALSE(Shown(In("RegisterScreen/ErrorReg")));
}

INSTANTIATE_TEST_SUITE_P(ZuzUrur, ZuzUrurSignIns, ::testing::ValuesIn(kZuzUrurSignIns),
                         [](const auto& c) { return std::string(c.param.name); });

struct ZuzUrurAudienceCase {
  const char* name;
  int subs;
  // Both bounds are inclusive, because the views of a new video may fall anywhere between them.
  int fewest, most;
};

// The rule changes between 10 and 11 subscribers. Up to ten, a video gets 2 to 15 views whatever
// the number; above that it gets two to four per subscriber, so 11 give 22 to 44 and 1000 give
// 2000 to 4000.
const ZuzUrurAudienceCase kZuzUrurAudiences[] = {
    {"NewChannel", 0, 2, 15},
    {"TenSubscribers", 10, 2, 15},
    {"ElevenSubscribers", 11, 22, 44},
    {"AThousandSubscribers", 1000, 2000, 4000},
};

class ZuzUrurAudiences : public ZuzUrurTest, public ::testing::WithParamInterface<ZuzUrurAudienceCase> {};

TEST_P(ZuzUrurAudiences, ANewVideoTakesTenSecondsAndGetsViewsByTheSubscribers) {
  const ZuzUrurAudienceCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(EnterRegistered({"setpref ZuzUrurSubs int " + std::to_string(c.subs)}));
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_TRUE(Shown("ZuzUrurEmptyScreen"));
  ASSERT_EQ(Do("click ZuzUrurNewTab"), "ok");
  ASSERT_EQ(Do("type ZuzUrurNameField Morning vlog"), "ok");
  ASSERT_EQ(Do("click ZuzUrurPublish"), "ok");
  Do("step 5");
  EXPECT_TRUE(Shown("ZuzUrurCreatingScreen"));
  EXPECT_NEAR(Number("ZuzUrurTimerSlider:Slider.value"), 5, 0.1);
  // Halfway through, nothing may be stored yet: the count appears only when the video is out.
  EXPECT_EQ(Do("pref ZuzUrurCount"), "null");
  Do("step 5.1");
  EXPECT_FALSE(Shown("ZuzUrurCreatingScreen"));
  EXPECT_TRUE(Shown("ZuzUrurVideosPage"));
  EXPECT_FALSE(Shown("ZuzUrurEmptyScreen"));
  EXPECT_EQ(IntPref("ZuzUrurCount"), 1);
  const int views = IntPref("ZuzUrurViews0");
  EXPECT_GE(views, c.fewest);
  EXPECT_LE(views, c.most);
  // With a single video the channel total must equal the views of that video.
  EXPECT_EQ(IntPref("ZuzUrurViews"), views);
  EXPECT_EQ(StringPref("ZuzUrurNames0"), "Morning vlog");
  EXPECT_EQ(Text(Row(0) + "/VideoName"), "Morning vlog");
  EXPECT_EQ(Text(Row(0) + "/Views"), FormatN(static_cast<float>(views), 0, 0));
  // Each published video adds 5 to this key; the test with two videos expects 10.
  EXPECT_EQ(IntPref("NeedExp"), 5);
  EXPECT_EQ(IntPref("ZuzUrurSubs"), c.subs);
}

INSTANTIATE_TEST_SUITE_P(ZuzUrur, ZuzUrurAudiences, ::testing::ValuesIn(kZuzUrurAudiences),
                         [](const auto& c) { return std::string(c.param.name); });

struct ZuzUrurGrowthCase {
  const char* name;
  int videos;
  float revenue;  // stored before the minute
  // The exact values allowed, not a range: three videos gain 6 or 9, never 7 or 8, as one step of
  // 2 or 3 is multiplied by the number of videos.
  std::vector<int> subsGained;
  float fewestDollars, mostDollars;  // the revenue after the minute, or paid out
  bool paid;
};

// Each video earns 0.1 to 0.3 dollars a minute, so three earn 0.3 to 0.9. From 99.95 one video
// reaches 100.05 to 100.25 and is paid out, while from 99.5 it gets no further than 99.8 and the
// revenue stays.
const ZuzUrurGrowthCase kZuzUrurGrowths[] = {
    {"NoVideosNoGrowth", 0, 0, {0}, 0, 0, false},
    {"ThreeVideos", 3, 0, {6, 9}, 0.3f, 0.9f, false},
    {"PaidOutOnReachingAHundred", 1, 99.95f, {2, 3}, 100.05f, 100.25f, true},
    {"JustShortOfAHundred", 1, 99.5f, {2, 3}, 99.6f, 99.8f, false},
};

class ZuzUrurGrowth : public ZuzUrurTest, public ::testing::WithParamInterface<ZuzUrurGrowthCase> {};

TEST_P(ZuzUrurGrowth, EveryMinuteOfRealTimeTheChannelGrowsByItsVideos) {
  const ZuzUrurGrowthCase& c = GetParam();
  std::vector<std::string> setup = Channel(c.videos);
  setup.push_back("setpref ZuzUrurRevenue float " + ShortestFloat(c.revenue));
  // The player is neither signed in nor at the computer here: growth needs only the stored videos.
  ASSERT_NO_FATAL_FAILURE(Enter(setup));
  const float balance = Balance();
  // Real time: the minute runs on while the game is paused.
  Press("esc");
  // Makes sure that the game really is paused; otherwise the growth below would say nothing about
  // real time.
  ASSERT_EQ(Value::parse(Do("timescale")).get<float>(), 0);
  // Enter has already stepped 2 seconds, so these 57 bring the steps to 59, just short of the
  // minute, and the next 2 carry them to 61.
  Do("step 57");
  EXPECT_EQ(Do("pref ZuzUrurSubs"), "null") << "no growth before the minute is up";
  Do("step 2");
  Press("esc");
  const int subs = Value::parse(Do("pref ZuzUrurSubs")).get<int>();
  EXPECT_NE(std::find(c.subsGained.begin(), c.subsGained.end(), subs), c.subsGained.end()) << subs;
  const float after = FloatPref("ZuzUrurRevenue");
  if (c.paid) {
    // The whole revenue is paid, cents above the hundred included, so nothing is carried over.
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(AlertShown(kZuzUrurRevenuePaid));
    // The gain is the difference of two balances and gets a wider allowance for float rounding
    // than the revenue, which is read directly.
    EXPECT_GE(Balance() - balance, c.fewestDollars - 1e-3f);
    EXPECT_LE(Balance() - balance, c.mostDollars + 1e-3f);
  } else {
    EXPECT_GE(after, c.fewestDollars - 1e-4f);
    EXPECT_LE(after, c.mostDollars + 1e-4f);
    EXPECT_FALSE(AlertShown(kZuzUrurRevenuePaid));
    EXPECT_EQ(Balance(), balance);
  }
}

INSTANTIATE_TEST_SUITE_P(ZuzUrur, ZuzUrurGrowth, ::testing::ValuesIn(kZuzUrurGrowths),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ZuzUrurTest, TheStatisticsPageShowsTheChannelsTotals) {
  // The total is a separate key, so it is set to match its videos: 1200 + 300 = 1500.
  ASSERT_NO_FATAL_FAILURE(EnterRegistered({"setpref ZuzUrurCount int 2", "setpref ZuzUrurViews0 int 1200",
                                           "setpref ZuzUrurViews1 int 300", "setpref ZuzUrurViews int 1500",
                                           "setpref ZuzUrurSubs int 12345", "setpref ZuzUrurRevenue float 42.6"}));
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_EQ(Do("click ZuzUrurStatsTab"), "ok");
  EXPECT_EQ(Text("ZuzUrurStatViews/Value"), "1,500");
  EXPECT_EQ(Text("ZuzUrurStatSubs/Value"), "12,345");
  EXPECT_EQ(Text("ZuzUrurStatVideos/Value"), "2");
  EXPECT_EQ(Text("ZuzUrurStatRevenue/Value"), "42.60 $");
}

TEST_F(ZuzUrurTest, TheListComesBackInPublishingOrderAfterARestart) {
  ASSERT_NO_FATAL_FAILURE(EnterRegistered());
  ASSERT_NO_FATAL_FAILURE(Open());
  const std::vector<std::string> names = {"Cooking pasta", "Как я убирал квартиру", "Cats!"};
  for (const std::string& name : names) ASSERT_NO_FATAL_FAILURE(MakeVideo(name));
  std::vector<std::string> views;
  // The views are not known beforehand, so the texts are noted now to be compared after the
  // restart.
  for (int i = 0; i < 3; ++i) views.push_back(Text(Row(i) + "/Views"));
  // No extra lines this time: the sign-in and the videos must come from what the first game
  // stored.
  ASSERT_NO_FATAL_FAILURE(Enter());
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_FALSE(Shown("ZuzUrurEmptyScreen"));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Text(Row(i) + "/VideoName"), names[static_cast<size_t>(i)]);
    EXPECT_EQ(Text(Row(i) + "/Views"), views[static_cast<size_t>(i)]);
  }
  EXPECT_EQ(world().Find(Row(3)), nullptr) << "no row beyond the three";
  // A fourth video joins the end without touching the others.
  ASSERT_NO_FATAL_FAILURE(MakeVideo("Fourth"));
  EXPECT_EQ(IntPref("ZuzUrurCount"), 4);
  EXPECT_EQ(StringPref("ZuzUrurNames1"), names[1]);
  EXPECT_EQ(Text(Row(3) + "/VideoName"), "Fourth");
}

// A count larger than the videos stored (only a fault writes one) lists the videos there are, at
// once, and says so once; a negative count of views is refused as well.
TEST_F(ZuzUrurTest, AStoredCountPastTheStoredVideosListsOnlyTheVideos) {
  // The second count is the largest 32-bit int, so a list that walked up to the stored count would
  // not open in reasonable time.
  for (const char* count : {"1000", "2147483647"}) {
    SCOPED_TRACE(count);
    std::vector<std::string> lines = Channel(2);
    // Must come after the lines of Channel(2), which set the count to 2; the last write of a key
    // stands. The same goes for the views of video 1 below.
    lines.push_back(std::string("setpref ZuzUrurCount int ") + count);
    lines.push_back("setpref ZuzUrurViews1 int -2147483648");
    ASSERT_NO_FATAL_FAILURE(EnterRegistered(lines));
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Text(Row(0) + "/VideoName"), "Video 0");
    EXPECT_EQ(Text(Row(1) + "/Views"), "0");
    EXPECT_EQ(world().Find(Row(2)), nullptr) << "no blank rows";
    const std::string log = Do("log");
    // The log arrives as quoted text, so the quote after the key has a backslash before it. The
    // comma after the count keeps 1000 from matching the start of a longer number.
    EXPECT_NE(log.find(std::string("ZuzUrurCount\\\" holds ") + count + ", but the list stores 2"), std::string::npos)
        << log;
    EXPECT_NE(log.find("ZuzUrurViews1"), std::string::npos) << log;
  }
  // The next video joins the two and the count is whole again.
  ASSERT_NO_FATAL_FAILURE(MakeVideo("Third"));
  // The new video takes index 2, after the two real ones, and the count drops from 2147483647 to
  // 3.
  EXPECT_EQ(IntPref("ZuzUrurCount"), 3);
  EXPECT_EQ(StringPref("ZuzUrurNames2"), "Third");
}

TEST_F(ZuzUrurTest, TwoVideosOfOneNameStayTwoVideos) {
  ASSERT_NO_FATAL_FAILURE(EnterRegistered());
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(MakeVideo("Vlog"));
  ASSERT_NO_FATAL_FAILURE(MakeVideo("Vlog"));
  EXPECT_EQ(IntPref("ZuzUrurCount"), 2);
  EXPECT_EQ(StringPref("ZuzUrurNames0"), "Vlog");
  EXPECT_EQ(StringPref("ZuzUrurNames1"), "Vlog");
  EXPECT_EQ(IntPref("ZuzUrurViews"), IntPref("ZuzUrurViews0") + IntPref("ZuzUrurViews1"));
  EXPECT_EQ(Text(Row(0) + "/VideoName"), "Vlog");
  EXPECT_EQ(Text(Row(1) + "/VideoName"), "Vlog");
  EXPECT_EQ(IntPref("NeedExp"), 10);
}

TEST_F(ZuzUrurTest, AnEmptyNameIsRefusedWithTheError) {
  ASSERT_NO_FATAL_FAILURE(EnterRegistered());
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_EQ(Do("click ZuzUrurNewTab"), "ok");
  ASSERT_EQ(Do("click ZuzUrurPublish"), "ok");
  EXPECT_TRUE(Shown("ZuzUrurNameError"));
  EXPECT_FALSE(Shown("ZuzUrurCreatingScreen"));
  // Longer than the ten seconds of publishing, so a video started in spite of the error would show
  // up in the count.
  Do("step 11");
  EXPECT_EQ(Do("pref ZuzUrurCount"), "null");
  EXPECT_TRUE(Shown("ZuzUrurNewVideoPage"));
  // Typing a name puts the error away, and that name is published.
  ASSERT_EQ(Do("type ZuzUrurNameField A"), "ok");
  EXPECT_FALSE(Shown("ZuzUrurNameError"));
  ASSERT_EQ(Do("click ZuzUrurPublish"), "ok");
  Do("step 10.1");
  EXPECT_EQ(StringPref("ZuzUrurNames0"), "A");
}

// Whatever the name says, the video's keys are its index's: no other key changes.
TEST_F(ZuzUrurTest, ANameSpelledLikeAKeyChangesNoOtherKey) {
  ASSERT_NO_FATAL_FAILURE(EnterRegistered());
  ASSERT_NO_FATAL_FAILURE(Open());
  // The third name is also the key that holds the first video's name, so a mix-up of names and
  // keys would overwrite that video.
  const std::vector<std::string> names = {"BankBalance", "ZuzUrurCount", "ZuzUrurNames0", "'; DELETE FROM prefs; --",
                                          "Lang"};
  const std::string balance = Do("pref BankBalance");
  for (size_t i = 0; i < names.size(); ++i) {
    ASSERT_NO_FATAL_FAILURE(MakeVideo(names[i]));
    EXPECT_EQ(IntPref("ZuzUrurCount"), static_cast<int>(i) + 1);
    EXPECT_EQ(StringPref("ZuzUrurNames" + std::to_string(i)), names[i]);
  }
  EXPECT_EQ(Do("pref BankBalance"), balance);
  EXPECT_EQ(Do("pref Lang"), "0");
  // The name was stored as a value only; no key of that spelling may have come into being.
  EXPECT_EQ(Do("pref " + names[3]), "null");
}

TEST_F(ZuzUrurTest, ALongCyrillicNameIsKeptWholeAndCutWithAnEllipsisOnScreen) {
  const std::string name =
      "Очень длинное название видео: как я прожил целую неделю в маленькой квартире с котом и его друзьями из "
      "соседнего подъезда";
  ASSERT_NO_FATAL_FAILURE(EnterRegistered());
  // The cut depends on the width of the row in pixels, so the size is fixed, and set again after
  // the restart.
  SetScreenSize(world(), 1280, 720);
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(MakeVideo(name));
  EXPECT_EQ(StringPref("ZuzUrurNames0"), name);
  EXPECT_EQ(Text(Row(0) + "/VideoName"), name);
  ASSERT_NO_FATAL_FAILURE(Enter());
  SetScreenSize(world(), 1280, 720);
  ASSERT_NO_FATAL_FAILURE(Open());
  Label* label = world().Find(Row(0) + "/VideoName")->GetComponent<Label>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, name);
  const UiFrame frame = LayOutUi(world());
  const UiNode* node = frame.Find(&label->object());
  ASSERT_NE(node, nullptr) << "the row is not on screen";
  const float ppu = frame.scale.pixelsPerUnit;
  // The rectangle is in layout units; multiplying by the pixels per unit gives the box in pixels,
  // the measure in which the glyphs are checked below.
  const Vec2 box = node->rect.size() * ppu;
  const TextLayout& layout = label->Layout(box.x, box.y, ppu);
  const std::string& shown = label->shownText();
  const std::string ellipsis = "\u2026";
  // Sizes are in bytes, and the ellipsis takes three in UTF-8. This must hold before the
  // subtraction below, which would otherwise wrap around, being unsigned.
  ASSERT_GT(shown.size(), ellipsis.size());
  EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis) << shown;
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the text before the ellipsis is an unchanged beginning of the name.
  EXPECT_EQ(name.rfind(shown.substr(0, shown.size() - ellipsis.size()), 0), 0u) << shown;
  EXPECT_EQ(layout.lineCount, 1);
  for (const PlacedGlyph& g : layout.glyphs) {
    // Half a pixel is allowed for rounding at the right edge.
    EXPECT_LE(g.x + static_cast<float>(g.glyph->width), box.x + 0.5f) << shown << " leaves its row";
  }
}

// The new-video tab is lit only while its page is shown, as each tab is.
TEST_F(ZuzUrurTest, TheTabOfThePageShownIsLit) {
  EnterRegistered();
  Open();
  ExpectOnlyTheOpenedTabLit({"ZuzUrurStatsTab", "ZuzUrurNewTab", "ZuzUrurVideosTab"});
}

}  // namespace
}  // namespace fl::test
