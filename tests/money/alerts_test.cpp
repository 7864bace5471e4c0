// Alerts on the heads-up display: repeats within a second are dropped, money notices never are,
// and the pool of boxes is reused in order.
#include <algorithm>
#include <string>
#include <vector>

#include "content/alert_strings.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_layout.h"
#include "support/game_fixture.h"
#include "support/ui_rects.h"

namespace fl::test {
namespace {

// Drives the alert list of a running game through text commands and compares the boxes on show
// with tables of expected counts and texts. Raise builds the command for a numbered alert, so
// numbered and money alerts pass through the same test bodies. Tests have to enter the game before
// raising anything; AlertPool does so in its constructor, and the tests over window shapes inherit
// that. Those last tests leave the commands aside and measure a laid-out UI frame directly.
std::string Raise(int id) { return "call Alerts.SetAlert " + std::to_string(id); }

// The commands run in order in one game; shown is the number of boxes still up after the last.
struct Sequence {
  const char* name;
  std::vector<std::string> commands;
  size_t shown;
};

// Repeats at 0.25 and 0.5 s fall within the second, so one box stays. With another id in between,
// the same id shows again after 0.5 s: a repeat is judged against the alert just before it.
// Catalogue ids run from 0 to 16, so 17 and -1 are the nearest ones outside.
const Sequence kSequences[] = {
    {"SameIdThreeTimesInHalfASecond",
     {Raise(alert::kNoMoney), "step 0.25", Raise(alert::kNoMoney), "step 0.25", Raise(alert::kNoMoney)},
     1},
    {"OtherIdsInBetween",
     {Raise(alert::kNoMoney), "step 0.25", Raise(alert::kFridgeFull), "step 0.25", Raise(alert::kNoMoney)},
     3},
    {"SameIdAfterASecond", {Raise(alert::kNoMoney), "step 1.1", Raise(alert::kNoMoney)}, 2},
    {"MoneyNoticesInOneFrame", {"call Alerts.SetPaycheckAlert 5", "call Alerts.SetPaycheckAlert 5"}, 2},
    // Paused, the second of game time never ends: the repeat stays dropped, other ids show.
    {"RepeatWhilePaused",
     {"press esc", "frames 1", "release esc", Raise(alert::kFridgeAtTopLevel), "step 3",
      Raise(alert::kFridgeAtTopLevel), Raise(alert::kNotHungry)},
     2},
    {"IdsOutsideTheCatalogue", {"call Alerts.SetAlert 17", "call Alerts.SetAlert -1"}, 0},
};

class AlertSequences : public GameTest, public ::testing::WithParamInterface<Sequence> {};

TEST_P(AlertSequences, ShowTheRightNumberOfBoxes) {
  EnterGame();
  // A refused command ends the test here, since the count afterwards would mean nothing. Ids
  // outside the catalogue still answer "ok"; they just show no box.
  for (const std::string& command : GetParam().commands) ASSERT_EQ(Do(command), "ok") << command;
  EXPECT_EQ(ShownAlerts().size(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Alerts, AlertSequences, ::testing::ValuesIn(kSequences),
                         [](const auto& c) { return std::string(c.param.name); });

// Language 0 is English and 1 is Russian, here as in LanguageManager.SetLanguage.
struct Notice {
  const char* name;
  int language;
  std::string command;
  const char* text;
};

const Notice kNotices[] = {
    {"PaycheckEnglish", 0, "call Alerts.SetPaycheckAlert 12.5", "Payment received: +12.50 $"},
    {"PaymentEnglish", 0, "call Alerts.SetRemoveBalanceAlert 1234.5", "You paid: -1,234.50 $"},
    {"PaycheckRussian", 1, "call Alerts.SetPaycheckAlert 10000", "Поступление средств: +10\u00A0000,00 $"},
    {"PaymentRussian", 1, "call Alerts.SetRemoveBalanceAlert 0.125", "Списание средств: -0,13 $"},
    {"NumberedEnglish", 0, Raise(alert::kMoodTooLow), "Your mood is too low"},
    {"NumberedRussian", 1, Raise(alert::kNoMoney), "Недостаточно денег"},
};

class AlertTexts : public GameTest, public ::testing::WithParamInterface<Notice> {};

TEST_P(AlertTexts, SpeakTheLanguageInEffect) {
  EnterGame(GetParam().language);
  ASSERT_EQ(Do(GetParam().command), "ok");
  // Comparing the whole list also proves that exactly one box is up.
  EXPECT_EQ(ShownAlerts(), std::vector<std::string>{GetParam().text});
}

INSTANTIATE_TEST_SUITE_P(Alerts, AlertTexts, ::testing::ValuesIn(kNotices),
                         [](const auto& c) { return std::string(c.param.name); });

// Boxes already up switch language with everything else, amounts written the new language's way.
TEST_F(GameTest, ShownAlertsFollowALanguageChange) {
  EnterGame(0);
  Do("call Alerts.SetPaycheckAlert 1234.5");
  Do(Raise(alert::kNoMoney));
  Do("call LanguageManager.SetLanguage 1");
  EXPECT_EQ(ShownAlerts(), (std::vector<std::string>{"Поступление средств: +1\u00A0234,50 $", "Недостаточно денег"}));
  Do("call LanguageManager.SetLanguage 0");
  EXPECT_EQ(ShownAlerts(), (std::vector<std::string>{"Payment received: +1,234.50 $", "Not enough money"}));
}

// googletest builds a new fixture for each test, so each starts in a fresh game with an empty
// list.
class AlertPool : public GameTest {
 protected:
  AlertPool() { EnterGame(); }
  // Asks the game for the pool's size, so the tests follow it when boxes are added or removed.
  size_t Boxes() { return Value::parse(Do("get Alerts.AlertBox")).size(); }
};

TEST_F(AlertPool, EveryCatalogueIdHasTextsInBothLanguages) {
  const Value english = Value::parse(Do("get Alerts.alertTetxtEng"));
  const Value russian = Value::parse(Do("get Alerts.alertTextRus"));
  ASSERT_EQ(english.size(), 17u);
  ASSERT_EQ(russian.size(), 17u);
  for (size_t id = 0; id < 17; ++id) {
    EXPECT_FALSE(english[id].get<std::string>().empty()) << id;
    EXPECT_NE(english[id], russian[id]) << id;
  }
}

TEST_F(AlertPool, NewestGoesLastAndAFullPoolDropsTheRest) {
  const size_t boxes = Boxes();
  ASSERT_GE(boxes, 6u);
  // Each id differs from the one before, so none is dropped as a repeat although no time passes
  // between them.
  for (size_t id = 0; id < boxes; ++id) Do(Raise(static_cast<int>(id)));
  const auto shown = ShownAlerts();
  ASSERT_EQ(shown.size(), boxes);
  // Id 0 is "Done!", raised first and so at the front; the last id raised stands at the back.
  EXPECT_EQ(shown.front(), "Done!");
  EXPECT_EQ(shown.back(), Value::parse(Do("get Alerts.alertTetxtEng"))[boxes - 1].get<std::string>());
  Do(Raise(alert::kMoodTooLow));
  EXPECT_EQ(ShownAlerts(), shown);
}

// Open, five seconds of time bar, close: then the box is free again and the next alert reuses it.
TEST_F(AlertPool, ABoxIsShownForItsTimeThenReused) {
  Do(Raise(alert::kNewMessage));
  Do("step 2.5");
  // The bar runs from 1 to 0 in five seconds. 0.55 left after 2.5 s means 2.25 s have run, so the
  // opening takes about 0.25 s before the bar starts.
  EXPECT_TRUE(Is("AlertBox0:AlertTween.timer", "0.55", 0.02));
  // At 5.4 s the bar has run out but the box is still closing and counts as shown; at 5.7 s it is
  // gone.
  Do("step 2.9");
  EXPECT_EQ(ShownAlerts().size(), 1u);
  Do("step 0.3");
  EXPECT_EQ(ShownAlerts().size(), 0u);
  EXPECT_TRUE(Is("AlertBox0:AlertTween.timer", "0", 0.01));
  Do(Raise(alert::kDone));
  EXPECT_EQ(Do("active AlertBox0"), "true");
  EXPECT_EQ(Do("active AlertBox1"), "false");
}

// Walks up the parents. An object counts as below itself, and a null object is below nothing.
bool Below(const SceneObject* object, const SceneObject* ancestor) {
  for (; object; object = object->parent()) {
    if (object == ancestor) return true;
  }
  return false;
}

struct Window {
  const char* name;
  int width, height;
};

// The shapes run from 2520 / 1080, about 2.33, down to 720 / 1280, about 0.56.
const Window kWindows[] = {{"Wide16By9", 1280, 720},
                           {"Square4By3", 1024, 768},
                           {"Cinema21By9", 2520, 1080},
                           {"PhonePortrait9By16", 720, 1280}};

class AlertsOverControls : public AlertPool, public ::testing::WithParamInterface<Window> {};

// A full list of alerts, with every control of the heads-up display up (the first-message tip and
// the touch joystick too): no box covers a control, and none takes the pointer.
TEST_P(AlertsOverControls, NeverCoverAControl) {
  for (size_t id = 0; id < Boxes(); ++id) Do(Raise(static_cast<int>(id)));
  // Both are switched on by force, so that the check includes controls which may be hidden at this
  // moment.
  ASSERT_EQ(Do("set FirstMessageTip:SceneObject.activeSelf true"), "ok");
  ASSERT_EQ(Do("set JoySticks:SceneObject.activeSelf true"), "ok");
  // Lets the boxes finish opening, so that they are measured at full size.
  Do("step 0.5");
  SetScreenSize(world(), GetParam().width, GetParam().height);
  // The lists below hold pointers into this frame's nodes, so it must outlive them unchanged.
  const UiFrame frame = LayOutUi(world());
  const SceneObject* hud = world().Find("HUD");
  const SceneObject* list = world().Find("AlertList");
  ASSERT_TRUE(hud && list);
  std::vector<const UiNode*> boxes, controls;
  for (const UiNode& node : frame.nodes) {
    if (node.object->parent() == list) boxes.push_back(&node);
    // The touch field behind everything turns the view wherever nothing else is.
    if (Below(node.object, hud) && node.takesPointer && node.object->name() != "TouchField") controls.push_back(&node);
  }
  // Without these two counts, an empty list would let the loops below pass without comparing
  // anything.
  ASSERT_EQ(boxes.size(), Boxes());
  ASSERT_GE(controls.size(), 4u);
  for (const UiNode* box : boxes) {
    for (const UiNode* control : controls) {
      EXPECT_FALSE(Overlap(OnCanvas(*box), OnCanvas(*control)))
          << box->object->name() << " over " << control->object->name();
    }
    // The hit may be null or something behind the box; it fails only when it lies within the alert
    // list.
    const UiNode* hit = frame.HitTest(box->CentreOnCanvas());
    EXPECT_FALSE(hit && Below(hit->object, list)) << box->object->name() << " takes the pointer";
  }
}

INSTANTIATE_TEST_SUITE_P(Alerts, AlertsOverControls, ::testing::ValuesIn(kWindows),
                         [](const auto& c) { return std::string(c.param.name); });

// Four alerts up, the player still reaches the phone and the tools at once.
TEST_F(AlertPool, TheButtonsBesideTheListAnswerAtOnce) {
  for (int id : {alert::kNoMoney, alert::kFridgeFull, alert::kNotHungry, alert::kNewMessage}) Do(Raise(id));
  Do("step 0.5");
  EXPECT_EQ(Do("click ToolsButton"), "ok");
  EXPECT_EQ(Do("active UserSelector"), "true");
  // Escape puts the tool selector away first, so that the phone button is tried with nothing else
  // open.
  Press("esc");
  Do("step 0.5");
  ASSERT_EQ(Do("active UserSelector"), "false");
  EXPECT_EQ(Do("click PhoneButton"), "ok");
}

// The call itself gives no sign of the refusal, so the log has to name the id.
TEST_F(AlertPool, UnknownIdIsLogged) {
  Do("log");
  Do("call Alerts.SetAlert 42");
  EXPECT_NE(Do("log").find("no alert 42"), std::string::npos);
}

// The pause button and the notices are on screen while the game stands still: they move on real
// time. The button springs back from its press, and a notice opens, counts down its five seconds
// and folds away, all while paused.
TEST_F(GameTest, ThePauseButtonAndTheNoticesMoveWhileTheGameStandsStill) {
  EnterGame();
  ASSERT_EQ(Do("click PauseButton"), "ok");
  ASSERT_EQ(Do("timescale"), "0.0");
  Do("step 0.5");
  EXPECT_TRUE(Is("PauseButton:Transform.localScale", "[1, 1, 1]", 1e-3));
  ASSERT_EQ(Do("call Alerts.SetAlert 3"), "ok");
  Do("step 0.5");
  EXPECT_TRUE(Is("AlertBox0:Transform.localScale", "[1, 1, 1]", 1e-3)) << "opened";
  EXPECT_TRUE(Shown("AlertBox0"));
  Do("step 5.5");
  EXPECT_FALSE(Shown("AlertBox0")) << "gone after its five seconds";
}

}  // namespace
}  // namespace fl::test
