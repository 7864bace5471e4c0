// A stream on the platform: the category tiles' gates (level, store game, mood), the stream's
// size by the streams played before, the rules panel once for good, the reputation fixed by the
// category, scoring with and without partner status, the halving and thirds of a wrong answer,
// the finish screen and applying it (a stream of nothing still counts), and the card: its flip,
// its swipes by a side, a drag, the keys and a stick, at one swipe a second.
#include <algorithm>
#include <string>
#include <vector>

#include "careers/streaming/card_selected.h"
#include "careers/streaming/darezido_streaming_process.h"
#include "content/darezido_comments_strings.h"
#include "platform/audio/audio_source.h"
#include "platform/render/screen.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_layout.h"
#include "support/desktop_fixture.h"
#include "support/ui_rects.h"

namespace fl::test {
namespace {

// Plays streams card by card through text commands and reads the results from the screen, from the
// stored preferences and from the live stream and card components. EnterWith leaves the player
// seated before the category tiles, StartStream presses a tile and goes live, Flip turns the first
// card face up, Answer judges one card after another, and FinishAndApply waits for the totals and
// credits them. That order is needed, since a face-down card takes no answer and the channel gets
// nothing until a finished stream is applied or its window goes. Much of the stepping is timing:
// swipes are limited to one a second, and the totals come some seconds after the last card.
constexpr char kStreamChannel[] = "DarEzidoWindow/Content";

class StreamTest : public DesktopTest {
 protected:
  // Into the game with the app downloaded, registered, the rules already read (unless a test
  // asks for them) and these preferences stored before, in the language given.
  void EnterWith(std::vector<std::string> setup, bool rulesRead = true, int language = 0) {
    for (const std::string& line : setup) Do(line);
    // Passing false only refrains from storing the flag and does not clear it, so a flag stored
    // earlier in the same test still counts.
    if (rulesRead) Do("setpref HowToPlay string true");
    ASSERT_NO_FATAL_FAILURE(
        EnterGameAfter({LanguageLine(language), "setpref FirstMessage string readed", "setpref 0 string readed",
                        "setpref 2Watch_Downloaded string true", "setpref 2WatchRegister string Login"}));
    Do("step 2");
    Sit();
    OpenWindow("DarEzidoLauncherIcon");
  }
  std::string In(const std::string& part) { return std::string(kStreamChannel) + "/" + part; }
  std::string Tile(const std::string& name) {
    return In("ChannelBody/ChannelPages/CategoriesPage/CategoryTiles/" + name);
  }
  // An empty part names the streaming screen itself, without a trailing slash; Cards treats its
  // own empty part the same way.
  std::string Screen(const std::string& part) {
    return In(part.empty() ? "StreamingScreen" : "StreamingScreen/" + part);
  }
  std::string Cards(const std::string& part) {
    return Screen(part.empty() ? "CardGameScreen" : "CardGameScreen/" + part);
  }
  // A tile is pressed with the mood at its best; the start overlay is put away.
  void StartStream(const std::string& tile = "JustChatting") {
    // A tile refuses a mood of 35 or less, so the mood is raised before every start and not just
    // the first.
    Do("set Needs.Positive 100");
    ASSERT_EQ(Do("click " + Tile(tile)), "ok");
    ASSERT_TRUE(Shown(Screen("")));
    // With the rules unread their panel is up, and the stream is left there with GoLive not
    // pressed, for the test to deal with the panel.
    if (Shown(Screen("HowToPlayPanel"))) return;
    ASSERT_EQ(Do("click " + Screen("STARTSCREEN/GoLive")), "ok");
  }
  static DarEzidoStreamingProcess* Process() {
    return World::CurrentOrNull()->FindObjectOfType<DarEzidoStreamingProcess>(true);
  }
  static CardSelected* Card() { return World::CurrentOrNull()->FindObjectOfType<CardSelected>(true); }
  // Tells whether the card shown is one of the smileys to remember, by comparing sprite pointers.
  // This is what makes green the right side for it.
  bool CardIsRequired() {
    const DarEzidoStreamingProcess* p = Process();
    return std::find(p->RequiredSprites.begin(), p->RequiredSprites.end(), p->mainImage->sprite) !=
           p->RequiredSprites.end();
  }
  // Needed once a stream, before the first answer. The cards after it come face up, so Answer can
  // be called again and again without another flip.
  void Flip() {
    ASSERT_EQ(Do("click " + Cards("Card")), "ok");
    Do("step 0.5");
    ASSERT_FALSE(Shown(Cards("Card/CardBlocked")));
  }
  // One swipe to the side that is right (or wrong) for the card shown; waits out the guard.
  void Answer(bool right) {
    // Green is right for a required smiley and red for any other. Wanting a wrong answer turns
    // this round: a required card with `right` false gives true == false, so the red side is
    // pressed.
    const bool green = CardIsRequired() == right;
    ASSERT_EQ(Do("click " + Cards(green ? "GreenSide" : "RedSide")), "ok");
    // Just over the one second during which a further swipe is ignored; a shorter wait would make
    // the next Answer do nothing.
    Do("step 1.05");
  }
  // Call it after the stream's last card. The banner runs before the totals, and the apply button
  // can be pressed only once they are up.
  void FinishAndApply() {
    Do("step 6");
    ASSERT_TRUE(Shown(Screen("FinishScreen/TotalScreen")));
    ASSERT_EQ(Do("click " + Screen("FinishScreen/TotalScreen/ApplyTotal")), "ok");
  }
  // The reply is text, parsed as a value and read as a whole number, so use it for counters and
  // not for money.
  int Int(const std::string& target) { return Value::parse(Do("get " + target)).get<int>(); }
};

// What a stream looks like after a number of earlier ones: its cards, the slots of smileys to
// remember, and how many of the smileys can turn up.
struct SizeCase {
  int streams;
  int cards;
  int required;
  size_t pool;
};

// The rows stand at the steps. From 2 to 3 streams only the pool grows, from 2 to 10; the fourth
// brings 10 cards and a second slot; from 150 to 151 the cards go from 75 to 100.
const SizeCase kSizes[] = {
    {0, 5, 1, 2}, {2, 5, 1, 2}, {3, 5, 1, 10}, {4, 10, 2, 10}, {150, 75, 4, 10}, {151, 100, 4, 10},
};

class StreamSizes : public StreamTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(StreamSizes, TheStreamsPlayedBeforeSetTheCardsTheSmileysAndThePool) {
  const SizeCase& c = GetParam();
  EnterWith({"setpref StreamCount int " + std::to_string(c.streams)});
  StartStream();
  EXPECT_EQ(Text(Screen("CurrentCardCount")), "0 / " + std::to_string(c.cards));
  EXPECT_EQ(Int("DarEzidoStreamingProcess.RequiredLenght"), c.required);
  const DarEzidoStreamingProcess* p = Process();
  EXPECT_GE(p->RequiredSprites.size(), 1u);
  EXPECT_LE(p->RequiredSprites.size(), static_cast<size_t>(c.required));
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(Shown(Cards("RequireImageScreen/Required" + std::to_string(slot))), slot < c.required);
  }
  // Every required smiley and every card comes from the pool.
  const auto inPool = [&](const Sprite* s) {
    // The pool is the front part of SmileImages: with a pool of 2, only its first two sprites are
    // accepted.
    const auto end = p->SmileImages.begin() + static_cast<long>(c.pool);
    return std::find(p->SmileImages.begin(), end, s) != end;
  };
  for (const Sprite* s : p->RequiredSprites) EXPECT_TRUE(inPool(s));
  Flip();
  // A sample of three cards is enough to look at, and fits even the shortest stream of five.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(inPool(p->mainImage->sprite));
    Answer(true);
  }
}

INSTANTIATE_TEST_SUITE_P(Stream, StreamSizes, ::testing::ValuesIn(kSizes),
                         [](const auto& c) { return "After" + std::to_string(c.param.streams); });

TEST_F(StreamTest, TheRulesShowUntilClosedOnceAcrossRestarts) {
  EnterWith({}, false);
  StartStream();
  ASSERT_TRUE(Shown(Screen("HowToPlayPanel")));
  ASSERT_EQ(Do("click " + Screen("HowToPlayPanel/HowToPlayClose")), "ok");
  EXPECT_FALSE(Shown(Screen("HowToPlayPanel")));
  EXPECT_EQ(Do("pref HowToPlay"), "\"true\"");
  // The flag is again not passed, so it is the one stored by closing the panel that keeps the
  // rules away this time.
  EnterWith({}, false);
  StartStream();
  EXPECT_FALSE(Shown(Screen("HowToPlayPanel")));
}

// One attempt to start a stream: the tile pressed, what the player has earned or bought, the mood,
// and the alert expected when it is refused.
struct GateCase {
  const char* name;
  const char* tile;
  std::vector<std::string> setup;
  float mood;
  const char* alert;  // "" when the stream starts
};

// Pairs of rows on either side of each gate. ArtCorner asks for level 1, which 100 experience
// reaches and 99 does not; PixelKnights asks for the game to be owned; and the mood must be above
// 35, not equal to it.
const GateCase kGates[] = {
    {"FreeTileAtLevelZero", "JustChatting", {}, 100, ""},
    {"LevelTooLow", "ArtCorner", {"setpref NeedExp int 99"}, 100, "This stream category is locked"},
    {"LevelReached", "ArtCorner", {"setpref NeedExp int 100"}, 100, ""},
    {"GameNotBought", "PixelKnights", {}, 100, "This stream category is locked"},
    {"GameBought", "PixelKnights", {"setpref PixelKnights string Owned"}, 100, ""},
    {"MoodExactly35", "JustChatting", {}, 35, "Your mood is too low"},
    {"MoodJustAbove35", "JustChatting", {}, 35.01f, ""},
};

class StreamGates : public StreamTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(StreamGates, ATileStartsAStreamOnlyForTheRightLevelGameAndMood) {
  const GateCase& c = GetParam();
  EnterWith(c.setup);
  const std::string tile = Tile(c.tile);
  const bool starts = std::string(c.alert).empty();
  // Checked one way only: a tile under this cover must refuse, but a refusal for level or mood
  // need not show the cover.
  if (Shown(tile + "/DAdavBlock")) {
    EXPECT_FALSE(starts);
  }
  // Set after the window is open, right before the press. The text form of 35.01f is "35.009998",
  // which is still above 35.
  Do("set Needs.Positive " + std::to_string(c.mood));
  ASSERT_EQ(Do("click " + tile), "ok");
  EXPECT_EQ(Shown(Screen("")), starts);
  if (!starts) {
    EXPECT_TRUE(Alerted(c.alert));
  }
}

INSTANTIATE_TEST_SUITE_P(Stream, StreamGates, ::testing::ValuesIn(kGates),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(StreamTest, TheTilesTellTheirLevelAndGameInBothLanguages) {
  EnterWith({"setpref PixelKnights string Owned"});
  EXPECT_EQ(Text(Tile("ArtCorner") + "/RequireLevel"), "1 LVL");
  EXPECT_TRUE(Shown(Tile("ArtCorner") + "/Lock"));
  EXPECT_FALSE(Shown(Tile("JustChatting") + "/Lock"));
  // The cover goes with the game owned: PixelKnights was bought in the setup and TurboDrift was
  // not.
  EXPECT_FALSE(Shown(Tile("PixelKnights") + "/DAdavBlock"));
  EXPECT_TRUE(Shown(Tile("TurboDrift") + "/DAdavBlock"));
  // The revenue tier is a partner's.
  EXPECT_FALSE(Shown(Tile("JustChatting") + "/Stat3/Tier"));
  // The language changes while the tiles are on screen, so their texts have to be written anew
  // without reopening the window.
  Do("call LanguageManager.SetLanguage 1");
  Do("frames 2");
  EXPECT_EQ(Text(Tile("ArtCorner") + "/RequireLevel"), "Уровень 1") << "the number after the word";
}

// Each right answer of this tile (views 2 x 1, subscribers 2 x 1, revenue 1 x 2) adds 10 views,
// 4 subscribers and, for a partner, 2 dollars; its reputation (state 3, tier 2) is 20 from the start.
struct ScoreCase {
  const char* name;
  bool partner;
};

const ScoreCase kScores[] = {{"Partner", true}, {"NotAPartner", false}};

class StreamScores : public StreamTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(StreamScores, RightAnswersAddAndAWrongOneTakesAThirdAndHalvesTheMoney) {
  const ScoreCase& c = GetParam();
  // Four earlier streams make this one 10 cards long, so it is still running after the four
  // answers below.
  std::vector<std::string> setup = {"setpref PixelKnights string Owned", "setpref StreamCount int 4"};
  if (c.partner) setup.push_back("setpref Partner string true");
  EnterWith(setup);
  StartStream("PixelKnights");
  EXPECT_EQ(Int("DarEzidoStreamingProcess.rep"), 20);
  Flip();
  for (int i = 0; i < 3; ++i) Answer(true);
  // Three answers of 10 views and 4 subscribers each. The partner also earns 3 x 2 = 6 dollars,
  // anyone else nothing.
  EXPECT_EQ(Int("DarEzidoStreamingProcess.views"), 30);
  EXPECT_EQ(Int("DarEzidoStreamingProcess.subs"), 12);
  EXPECT_TRUE(Is("DarEzidoStreamingProcess.revenue", c.partner ? "6" : "0", 0));
  EXPECT_EQ(Text(Screen("StreamStats/StreamViews/Value")), "30");
  Answer(false);
  // A third goes from each count: 30 - 10 = 20 views and 12 - 4 = 8 subscribers. The money is
  // halved from 6 to 3, and the reputation is untouched by right and wrong answers alike.
  EXPECT_EQ(Int("DarEzidoStreamingProcess.views"), 20);
  EXPECT_EQ(Int("DarEzidoStreamingProcess.subs"), 8);
  EXPECT_TRUE(Is("DarEzidoStreamingProcess.revenue", c.partner ? "3" : "0", 0));
  EXPECT_EQ(Int("DarEzidoStreamingProcess.rep"), 20);
  EXPECT_EQ(Text(Screen("CurrentCardCount")), "4 / 10");
}

INSTANTIATE_TEST_SUITE_P(Stream, StreamScores, ::testing::ValuesIn(kScores),
                         [](const auto& c) { return std::string(c.param.name); });

struct WrongCase {
  int views;
  int viewsAfter;
  float revenue;
  float revenueAfter;
};

// The third is a whole number, rounded down: 10 views lose 3 and leave 7, while 2 or 1 lose none.
// Money is halved with its fraction kept, so 0.5 becomes 0.25.
const WrongCase kWrongs[] = {{10, 7, 5, 2.5f}, {2, 2, 0, 0}, {1, 1, 0.5f, 0.25f}, {120, 80, 6, 3}};

class WrongAnswers : public StreamTest, public ::testing::WithParamInterface<WrongCase> {};

TEST_P(WrongAnswers, AWrongAnswerDropsAWholeThirdOfTheViewsAndHalfThePartnersMoney) {
  const WrongCase& c = GetParam();
  EnterWith({"setpref Partner string true"});
  StartStream();
  Flip();
  // Written straight into the running stream after the flip, so the single wrong answer is all
  // that changes them.
  Do("set DarEzidoStreamingProcess.views " + std::to_string(c.views));
  Do("set DarEzidoStreamingProcess.revenue " + std::to_string(c.revenue));
  Answer(false);
  EXPECT_EQ(Int("DarEzidoStreamingProcess.views"), c.viewsAfter);
  EXPECT_TRUE(Is("DarEzidoStreamingProcess.revenue", std::to_string(c.revenueAfter), 1e-6));
}

// Named by the views alone, so each row needs a different number of them.
INSTANTIATE_TEST_SUITE_P(Stream, WrongAnswers, ::testing::ValuesIn(kWrongs),
                         [](const auto& c) { return "Views" + std::to_string(c.param.views); });

TEST_F(StreamTest, AStreamOfNothingStillCountsAndItsReputationBecomesExperience) {
  // The experience starts at 5, so that the stream's reputation of 10 is seen to be added and not
  // put in its place: 15 at the end.
  EnterWith({"setpref NeedExp int 5"});
  StartStream();
  // Quiet music under the stream, from the window.
  const AudioSource* music = world().Find(In("StreamMusic"))->GetComponent<AudioSource>();
  Do("step 0.4");
  ASSERT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->volume(), 0.1f, 1e-4);
  const int rep = Int("DarEzidoStreamingProcess.rep");
  EXPECT_EQ(rep, 10);
  Flip();
  // Five cards are the whole of a first stream. Each wrong answer takes its share of nothing, so
  // the counts stay at 0 and never go below.
  for (int i = 0; i < 5; ++i) Answer(false);
  EXPECT_FALSE(Shown(Cards("")));
  // About a second and a half after the last card: the banner is up, but the finish screen is not
  // there yet.
  Do("step 0.5");
  EXPECT_EQ(Text(Screen("CurrentCardCount")), "« STREAM COMPLETE »");
  EXPECT_FALSE(Shown(Screen("FinishScreen")));
  Do("step 5.5");
  ASSERT_TRUE(Shown(Screen("FinishScreen/TotalScreen")));
  EXPECT_EQ(Text(Screen("FinishScreen/TotalScreen/TotalViews/Value")), "0");
  EXPECT_EQ(Text(Screen("FinishScreen/TotalScreen/TotalRep/Value")), "10");
  EXPECT_EQ(Text(Screen("FinishScreen/TotalScreen/TotalRevenue/Value")), "0.00 $");
  // Nothing reaches the channel before the totals are applied.
  EXPECT_EQ(Do("pref StreamCount"), "null");
  ASSERT_EQ(Do("click " + Screen("FinishScreen/TotalScreen/ApplyTotal")), "ok");
  EXPECT_FALSE(Shown(Screen("")));
  EXPECT_EQ(Do("pref StreamCount"), "1");
  EXPECT_EQ(Do("pref Views"), "0");
  EXPECT_EQ(Do("pref Subs"), "0");
  EXPECT_EQ(Int("Needs.Exp"), 15);
  // The music does not have to stop on the very frame the stream closes, so it gets half a second.
  Do("step 0.5");
  EXPECT_FALSE(music->isPlaying());
}

// The channel's counts stop at the largest number they hold instead of wrapping round.
TEST_F(StreamTest, AStreamOnAChannelAtItsLargestCountsKeepsThemThere) {
  // A new channel's first stream: five cards, all answered rightly below, so views and subscribers
  // both have something to add to the full counts.
  EnterWith({});
  StartStream();
  for (const char* count : {"Views", "Subs", "StreamCount"}) {
    // 2147483647 is the largest 32-bit signed number, so adding even one more would overflow.
    ASSERT_EQ(Do(std::string("set DarEzido.") + count + " 2147483647"), "ok");
  }
  Flip();
  for (int i = 0; i < 5; ++i) Answer(true);
  FinishAndApply();
  for (const char* count : {"Views", "Subs", "StreamCount"}) {
    SCOPED_TRACE(count);
    EXPECT_EQ(Do(std::string("pref ") + count), "2147483647");
    // The live count is compared as well as the stored one, since either could wrap without the
    // other.
    EXPECT_EQ(Int(std::string("DarEzido.") + count), 2147483647);
  }
}

TEST_F(StreamTest, AFaceDownCardIgnoresSidesButTheirSecondStillCounts) {
  EnterWith({});
  StartStream();
  ASSERT_TRUE(Shown(Cards("Card/CardBlocked")));
  // The smileys to remember can be seen only while the card lies face down; the flip hides them.
  EXPECT_TRUE(Shown(Cards("RequireImageScreen")));
  // This press judges nothing but starts the one-second wait. The later presses come about 0.7 and
  // 1.3 seconds after it, so the first is ignored and the second counts.
  ASSERT_EQ(Do("click " + Cards("GreenSide")), "ok");
  EXPECT_EQ(Int("DarEzidoStreamingProcess.CardCount"), 0);
  // Hovering a side does nothing while the card lies face down.
  ASSERT_EQ(Do("enter " + Cards("GreenSide")), "ok");
  Do("step 0.2");
  EXPECT_TRUE(Is(Cards("Card") + ":RectTransform.anchoredPosition", "[0, -20]"));
  ASSERT_EQ(Do("exit " + Cards("GreenSide")), "ok");
  Flip();
  EXPECT_FALSE(Shown(Cards("RequireImageScreen")));
  // Within the second after the first press: ignored although the card is face up now.
  ASSERT_EQ(Do("click " + Cards("GreenSide")), "ok");
  Do("step 0.4");
  EXPECT_EQ(Int("DarEzidoStreamingProcess.CardCount"), 0);
  // The press ignored above has not started the wait again: only 0.6 seconds lie between it and
  // the next one, which counts.
  Do("step 0.2");
  ASSERT_EQ(Do("click " + Cards("GreenSide")), "ok");
  Do("step 0.4");
  EXPECT_EQ(Int("DarEzidoStreamingProcess.CardCount"), 1);
}

TEST_F(StreamTest, OneSwipeASecond) {
  EnterWith({});
  StartStream();
  Flip();
  Do("step 1");
  // Presses at 0, 0.5 and 1.1 seconds. The middle one falls within the wait and is dropped without
  // lengthening it, so the third makes two cards in all.
  ASSERT_EQ(Do("click " + Cards("RedSide")), "ok");
  Do("step 0.5");
  ASSERT_EQ(Do("click " + Cards("RedSide")), "ok");
  Do("step 0.5");
  EXPECT_EQ(Int("DarEzidoStreamingProcess.CardCount"), 1);
  Do("step 0.1");
  ASSERT_EQ(Do("click " + Cards("RedSide")), "ok");
  Do("step 0.4");
  EXPECT_EQ(Int("DarEzidoStreamingProcess.CardCount"), 2);
}

TEST_F(StreamTest, TheCardLeansTowardsTheSideUnderThePointer) {
  EnterWith({});
  StartStream();
  Flip();
  ASSERT_EQ(Do("enter " + Cards("GreenSide")), "ok");
  Do("step 0.3");
  // The card rests at [0, -20] and leans 60 units sideways; its height does not change. Leaning
  // judges nothing, and leaving the side brings it back.
  EXPECT_TRUE(Is(Cards("Card") + ":RectTransform.anchoredPosition", "[60, -20]"));
  ASSERT_EQ(Do("exit " + Cards("GreenSide")), "ok");
  Do("step 0.3");
  EXPECT_TRUE(Is(Cards("Card") + ":RectTransform.anchoredPosition", "[0, -20]"));
}

TEST_F(StreamTest, TheKeysAndAStickFlipAndSwipeTheCard) {
  EnterWith({});
  StartStream();
  // The first push only turns the card over, whatever its direction. Later ones swipe: 1 is green
  // and -1 is red.
  ASSERT_EQ(Do("press Swipe 1"), "ok");
  Do("step 0.5");
  ASSERT_EQ(Do("release Swipe"), "ok");
  // A frame with the key up, so that the next push is taken as a new one and not as the first
  // still held.
  Do("frames 1");
  EXPECT_FALSE(Shown(Cards("Card/CardBlocked")));
  ASSERT_EQ(Do("press Swipe -1"), "ok");
  Do("step 0.5");
  ASSERT_EQ(Do("release Swipe"), "ok");
  // With the half second of holding this makes 1.1 seconds, past the wait, so the stick's swipe is
  // not ignored. Holding for half a second counted as one swipe.
  Do("step 0.6");
  EXPECT_EQ(Int("DarEzidoStreamingProcess.CardCount"), 1);
  EXPECT_EQ(Do("get CardSelected.Side"), "\"Red\"");
  ASSERT_EQ(Do("pad leftStick 1 0"), "ok");
  Do("step 0.5");
  ASSERT_EQ(Do("pad leftStick 0 0"), "ok");
  Do("step 0.6");
  EXPECT_EQ(Int("DarEzidoStreamingProcess.CardCount"), 2);
  EXPECT_EQ(Do("get CardSelected.Side"), "\"Green\"");
}

TEST_F(StreamTest, ACardDraggedFarEnoughIsSwipedAndAShortDragSpringsBack) {
  EnterWith({});
  StartStream();
  Flip();
  Do("step 1");
  SceneObject* card = Card()->cardRect;
  // The drag starts from where the card lies now, in canvas units, and every later point is
  // measured from there.
  const Vec2 start = CurrentUiFrame(world()).Find(card)->CentreOnCanvas();
  constexpr int kFinger = 1;
  // A short pull to the right: the card comes back.
  QueuePointerDown(world(), kFinger, start);
  // One frame to each pointer event, so the card follows the finger step by step as in a real
  // drag.
  Do("frames 1");
  for (int i = 1; i <= 5; ++i) {
    QueuePointerMove(world(), kFinger, {start.x + 16.0f * static_cast<float>(i), start.y});
    Do("frames 1");
  }
  // Let go where the last move ended, 5 x 16 = 80 units out, which is too short to swipe; the long
  // pull goes 10 x 25 = 250.
  QueuePointerUp(world(), kFinger, {start.x + 80, start.y});
  Do("step 0.5");
  EXPECT_EQ(Int("DarEzidoStreamingProcess.CardCount"), 0);
  EXPECT_TRUE(Is(Cards("Card") + ":RectTransform.anchoredPosition", "[0, -20]"));
  // A long pull to the left: swiped red.
  QueuePointerDown(world(), kFinger, start);
  Do("frames 1");
  for (int i = 1; i <= 10; ++i) {
    QueuePointerMove(world(), kFinger, {start.x - 25.0f * static_cast<float>(i), start.y});
    Do("frames 1");
  }
  QueuePointerUp(world(), kFinger, {start.x - 250, start.y});
  Do("step 0.5");
  EXPECT_EQ(Int("DarEzidoStreamingProcess.CardCount"), 1);
  EXPECT_EQ(Do("get CardSelected.Side"), "\"Red\"");
}

TEST_F(StreamTest, TheChatSpeaksAfterACardAndFallsQuiet) {
  EnterWith({});
  StartStream();
  Flip();
  Answer(true);
  // Pressed directly and not through Answer, which would wait more than a second and miss the
  // comment. It is there after 0.4 seconds and gone by 1.2.
  ASSERT_EQ(Do("click " + Cards(CardIsRequired() ? "GreenSide" : "RedSide")), "ok");
  Do("step 0.4");
  EXPECT_NE(Text(Cards("StreamChat")), "");
  Do("step 0.8");
  EXPECT_EQ(Text(Cards("StreamChat")), "");
}

TEST_F(StreamTest, InRussianTheChatAndTheBannerSpeakRussian) {
  EnterWith(std::vector<std::string>{}, true, 1);
  StartStream();
  Flip();
  ASSERT_EQ(Do("click " + Cards(CardIsRequired() ? "GreenSide" : "RedSide")), "ok");
  Do("step 0.4");
  const std::string said = Text(Cards("StreamChat"));
  const auto& right = text::kChatRightRu;
  // Which comment is drawn is left open; it only has to come from the Russian ones for a right
  // answer.
  EXPECT_NE(std::find(right.begin(), right.end(), said), right.end()) << said;
  // Counts from 1 because the first card was judged above; four more finish the stream of five.
  // The 0.7 seconds carry the first of them past the wait.
  for (int i = 1; i < 5; ++i) {
    Do("step 0.7");
    Answer(true);
  }
  Do("step 1");
  EXPECT_EQ(Text(Screen("CurrentCardCount")), "« Конец »");
  EXPECT_EQ(Text(Screen("StreamStats/StreamViews/Caption")), "Просмотры");
}

// However the draws fall, the slots show the stream's set of smileys to remember, each once, and
// nothing from an earlier stream.
TEST_F(StreamTest, TheSlotsShowTheSetToRememberEachOnce) {
  EnterWith({"setpref StreamCount int 30"});
  // The smileys are drawn at random, so one stream proves little; twelve in a row also let a slot
  // left over from the stream before show itself.
  for (int stream = 0; stream < 12; ++stream) {
    SCOPED_TRACE(stream);
    ASSERT_NO_FATAL_FAILURE(StartStream());
    const DarEzidoStreamingProcess* p = Process();
    std::vector<const Sprite*> shown;
    for (const Image* slot : p->RequireShowImages) {
      if (slot->object().activeInHierarchy()) shown.push_back(slot->sprite);
    }
    // Order and number are compared too, so an extra slot left on fails as much as a wrong
    // picture. The copy only turns the pointers into const ones of the same type.
    EXPECT_EQ(shown, std::vector<const Sprite*>(p->RequiredSprites.begin(), p->RequiredSprites.end()));
    // The stream is put away without being finished, so the next turn can press the tile again.
    world().Find(Screen(""))->SetActive(false);
  }
}

// The caption over the smileys to remember stays readable at every screen shape.
TEST_F(StreamTest, TheSmileysToRememberLeaveTheirCaptionClear) {
  EnterWith({"setpref StreamCount int 30"});
  StartStream();
  for (const auto& [w, h] : {std::pair{1280, 720}, {1024, 768}, {2520, 1080}, {720, 1280}}) {
    SetScreenSize(world(), w, h);
    // Laid out afresh for each size; a frame taken before the resize would still hold the old
    // places.
    const UiFrame frame = LayOutUi(world());
    const CanvasRect caption = OnCanvas(frame, world().Find(Cards("RequireImageScreen/Caption")));
    const CanvasRect panel = OnCanvas(frame, world().Find(Cards("RequireImageScreen")));
    for (int i = 0; i < 4; ++i) {
      const CanvasRect slot = OnCanvas(frame, world().Find(Cards("RequireImageScreen/Required" + std::to_string(i))));
      EXPECT_FALSE(Overlap(caption, slot)) << i << " at " << w << "x" << h;
      // Half a unit is allowed for rounding. Only the height is checked against the panel.
      EXPECT_GE(slot.min.y, panel.min.y - 0.5f) << i;
      EXPECT_LE(slot.max.y, panel.max.y + 0.5f) << i;
    }
  }
}

// The last viewer's comment of a stream is gone when the next stream begins; the category tiles'
// badges have their legend.
TEST_F(StreamTest, ANewStreamStartsWithAnEmptyChatAndTheBadgesAreExplained) {
  EnterWith({});
  EXPECT_EQ(Text(In("ChannelBody/ChannelPages/CategoriesPage/Legend")),
            "Badge colour: the higher the tier, the brighter. Dot: green pays best.");
  const UiFrame frame = LayOutUi(world());
  const CanvasRect legend = OnCanvas(frame, world().Find(In("ChannelBody/ChannelPages/CategoriesPage/Legend")));
  EXPECT_FALSE(Overlap(legend, OnCanvas(frame, world().Find(Tile("JustChatting")))));
  EXPECT_FALSE(Overlap(legend, OnCanvas(frame, world().Find(In("ChannelBody/ChannelPages/CategoriesPage/Heading")))));
  StartStream();
  Flip();
  // Four of the five cards. The last is pressed by hand so that its comment can be read before it
  // fades.
  for (int i = 0; i < 4; ++i) Answer(true);
  ASSERT_EQ(Do("click " + Cards(CardIsRequired() ? "GreenSide" : "RedSide")), "ok");
  Do("step 0.4");
  EXPECT_NE(Text(Cards("StreamChat")), "") << "the last card's comment";
  FinishAndApply();
  Do("step 1.5");
  // The chat is looked at as soon as the new stream is live, before any card is judged that could
  // write to it.
  StartStream();
  EXPECT_EQ(Text(Cards("StreamChat")), "");
}

// A stream under way is left through its leave button, after a question: nothing is credited and
// the channel's pages are there again.
TEST_F(StreamTest, AStreamIsLeftAfterAQuestionAndBringsNothing) {
  EnterWith({});
  StartStream();
  Flip();
  Answer(true);
  ASSERT_EQ(Do("click " + Screen("LeaveStream")), "ok");
  ASSERT_TRUE(Shown(Screen("LeaveConfirm")));
  ASSERT_EQ(Do("click " + Screen("LeaveConfirm/LeavePanel/LeaveNo")), "ok");
  EXPECT_FALSE(Shown(Screen("LeaveConfirm")));
  EXPECT_TRUE(Shown(Screen(""))) << "keeping on keeps the stream";
  // The card judged before the question is still counted, so answering no goes on with the same
  // stream.
  EXPECT_EQ(Int("DarEzidoStreamingProcess.CardCount"), 1);
  ASSERT_EQ(Do("click " + Screen("LeaveStream")), "ok");
  ASSERT_EQ(Do("click " + Screen("LeaveConfirm/LeavePanel/LeaveYes")), "ok");
  EXPECT_FALSE(Shown(Screen("")));
  EXPECT_EQ(Do("pref StreamCount"), "null");
  // The click also shows that the channel's tabs can be reached again once the stream is gone.
  EXPECT_EQ(Do("click " + In("ChannelBody/ChannelTabs/ChannelTabStatistics")), "ok");
  EXPECT_EQ(Text(In("ChannelBody/ChannelPages/StatisticsPage/ChannelStreams/Value")), "0");
}

// One way for a finished stream's window to go before its totals are applied, and the command that
// does it.
struct WayOut {
  const char* name;
  double after;  // seconds after the last card
  const char* line;
};

const WayOut kWaysOut[] = {
    {"TheWindowClosedDuringTheBanner", 1, "click DarEzidoWindow/TitleBar/WindowClose"},
    {"EscapeAtTheTotals", 6.5, "press esc"},
    {"StandingUpAtTheTotals", 6.5, "click LeaveComputer"},
};

class FinishedStreams : public StreamTest, public ::testing::WithParamInterface<WayOut> {};

// A stream whose every card is judged is the player's, however its window goes.
TEST_P(FinishedStreams, AreNeverLost) {
  EnterWith({});
  StartStream();
  Flip();
  for (int i = 0; i < 5; ++i) Answer(true);
  Do("step " + std::to_string(GetParam().after - 1.05));
  EXPECT_FALSE(Shown(Screen("LeaveStream"))) << "nothing is left to leave";
  // Read before the window goes, to compare with what the channel has stored afterwards.
  const int views = Int("DarEzidoStreamingProcess.views");
  ASSERT_EQ(Do(GetParam().line), "ok");
  Do("frames 1");
  // Only the escape row holds this key down, so the reply is not checked.
  Do("release esc");
  Do("step 1");
  EXPECT_EQ(Do("pref StreamCount"), "1");
  EXPECT_EQ(Do("pref Views"), std::to_string(views));
  // The rows leave the player in different places: standing, or seated with the window closed or
  // open. Each is brought back to the open window, which must not credit the same stream a second
  // time.
  if (!Seated()) Sit();
  if (!Shown("DarEzidoWindow")) OpenWindow("DarEzidoLauncherIcon");
  EXPECT_FALSE(Shown(Screen(""))) << "the window opens on the channel";
  EXPECT_EQ(Do("pref StreamCount"), "1") << "counted once";
}

INSTANTIATE_TEST_SUITE_P(Streams, FinishedStreams, ::testing::ValuesIn(kWaysOut),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace fl::test
