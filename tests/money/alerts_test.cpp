// Alerts on the heads-up display: repeats within a second are dropped, money notices never are,
// and the pool of boxes is reused in order.
#include <string>
#include <vector>

#include "content/alert_strings.h"
#include "support/game_fixture.h"

namespace fl::test {
namespace {

std::string Raise(int id) { return "call Alerts.SetAlert " + std::to_string(id); }

struct Sequence {
  const char* name;
  std::vector<std::string> commands;
  size_t shown;
};

const Sequence kSequences[] = {
    {"SameIdThreeTimesInHalfASecond",
     {Raise(alert::kNoMoney), "step 0.25", Raise(alert::kNoMoney), "step 0.25", Raise(alert::kNoMoney)}, 1},
    {"OtherIdsInBetween",
     {Raise(alert::kNoMoney), "step 0.25", Raise(alert::kFridgeFull), "step 0.25", Raise(alert::kNoMoney)}, 3},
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
  for (const std::string& command : GetParam().commands) ASSERT_EQ(Do(command), "ok") << command;
  EXPECT_EQ(ShownAlerts().size(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Alerts, AlertSequences, ::testing::ValuesIn(kSequences),
                         [](const auto& c) { return std::string(c.param.name); });

struct Notice {
  const char* name;
  int language;
  std::string command;
  const char* text;
};

const Notice kNotices[] = {
    {"PaycheckEnglish", 0, "call Alerts.SetPaycheckAlert 12.5", "Payment received: +12.50$"},
    {"PaymentEnglish", 0, "call Alerts.SetRemoveBalanceAlert 1234.5", "You paid: -1,234.50$"},
    {"PaycheckRussian", 1, "call Alerts.SetPaycheckAlert 10000", "Поступление средств: +10,000.00$"},
    {"PaymentRussian", 1, "call Alerts.SetRemoveBalanceAlert 0.125", "Списание средств: -0.13$"},
    {"NumberedEnglish", 0, Raise(alert::kMoodTooLow), "Your mood is too low"},
    {"NumberedRussian", 1, Raise(alert::kNoMoney), "Недостаточно денег"},
};

class AlertTexts : public GameTest, public ::testing::WithParamInterface<Notice> {};

TEST_P(AlertTexts, SpeakTheLanguageInEffect) {
  EnterGame(GetParam().language);
  ASSERT_EQ(Do(GetParam().command), "ok");
  EXPECT_EQ(ShownAlerts(), std::vector<std::string>{GetParam().text});
}

INSTANTIATE_TEST_SUITE_P(Alerts, AlertTexts, ::testing::ValuesIn(kNotices),
                         [](const auto& c) { return std::string(c.param.name); });

class AlertPool : public GameTest {
 protected:
  AlertPool() { EnterGame(); }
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
  for (size_t id = 0; id < boxes; ++id) Do(Raise(static_cast<int>(id)));
  const auto shown = ShownAlerts();
  ASSERT_EQ(shown.size(), boxes);
  EXPECT_EQ(shown.front(), "Done!");
  EXPECT_EQ(shown.back(), Value::parse(Do("get Alerts.alertTetxtEng"))[boxes - 1].get<std::string>());
  Do(Raise(alert::kMoodTooLow));
  EXPECT_EQ(ShownAlerts(), shown);
}

// Open, five seconds of time bar, close: then the box is free again and the next alert reuses it.
TEST_F(AlertPool, ABoxIsShownForItsTimeThenReused) {
  Do(Raise(alert::kNewMessage));
  Do("step 2.5");
  EXPECT_TRUE(Is("AlertBox0:AlertTween.timer", "0.55", 0.02));
  Do("step 2.9");
  EXPECT_EQ(ShownAlerts().size(), 1u);
  Do("step 0.3");
  EXPECT_EQ(ShownAlerts().size(), 0u);
  EXPECT_TRUE(Is("AlertBox0:AlertTween.timer", "0", 0.01));
  Do(Raise(alert::kDone));
  EXPECT_EQ(Do("active AlertBox0"), "true");
  EXPECT_EQ(Do("active AlertBox1"), "false");
}

TEST_F(AlertPool, UnknownIdIsLogged) {
  Do("log");
  Do("call Alerts.SetAlert 42");
  EXPECT_NE(Do("log").find("no alert 42"), std::string::npos);
}

}  // namespace
}  // namespace fl::test
