// The needs through a real game scene: each case starts right after the first pass, so every
// `step 1` is exactly one more pass.
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace fl::test {
namespace {

struct Check {
  std::string query;  // a driver command
  std::string reply;  // its reply; numbers compared within 1e-3
};

struct Stage {
  std::vector<std::string> commands;
  std::vector<Check> checks;
};

struct NeedsCase {
  const char* name;
  std::vector<Stage> stages;
};

const NeedsCase kNeedsCases[] = {
    {"FreshPlayer",
     {{{},
       {{"get Needs.hunger", "100"},
        {"get Needs.shower", "100"},
        {"get Needs.LEVEL", "0"},
        {"get Needs.Positive", "99.885"},
        {"text LevelText", "\"0 LVL\""},
        {"get Needs.positiveImg:Image.sprite", "\"MoodGood\""}}}}},
    {"LastPassBeforeZeroThenZero",
     {{{"set Needs.hunger 0.1", "step 1"},
       {{"get Needs.hunger", "-0.05"},
        {"get Needs.hungerFill:Image.fillAmount", "0"},
        {"active HungryScreen", "false"}}},
      {{"step 1"}, {{"get Needs.hunger", "0"}, {"active HungryScreen", "true"}}},
      // Nearly half a second into the flash (the pass's own frame counts too) the icon is
      // almost at its dimmest.
      {{"step 0.48"}, {{"get Needs.hungerImg:Image.color", "[1, 0.3543, 0.3543, 0.3047]"}}}}},
    {"ToiletAtZeroForTenSeconds",
     {{{"set Needs.toilet 0", "set Needs.shower 50", "step 10"},
       {{"get Needs.toilet", "0"}, {"active PeeScreen", "true"}, {"get Needs.shower", "46.7"}}}}},
    {"BurgerAtEighty",
     {{{"set Needs.hunger 80", "call Needs.TakeHunger 60"},
       {{"get Needs.hunger", "140"}, {"get Needs.hungerFill:Image.fillAmount", "1"}, {"get Needs.toilet", "88"}}},
      {{"step 1"}, {{"get Needs.hunger", "99.85"}}}}},
    {"EatingWithToiletAtZero",
     {{{"set Needs.toilet 0", "set Needs.shower 80", "call Needs.TakeHunger 10"},
       {{"get Needs.toilet", "0"}, {"get Needs.shower", "79.7"}, {"active PeeScreen", "true"}}}}},
    {"ToiletRaisedFromTwenty",
     {{{"set Needs.toilet 0", "step 1"}, {{"active PeeScreen", "true"}}},
      {{"set Needs.toilet 20", "set Needs.shower 50", "call Needs.TakeToilet 100"},
       {{"get Needs.toilet", "120"}, {"active PeeScreen", "false"}, {"get Needs.shower", "40"}}}}},
    {"ExperienceStaysWithinBounds",
     {{{"set Needs.Exp 997", "call Needs.SetExp 5"}, {{"pref NeedExp", "999"}}},
      {{"step 1"}, {{"get Needs.LEVEL", "9"}, {"get Needs.ExpImage:Image.fillAmount", "0.99"}}},
      {{"set Needs.Exp 30", "call Needs.SetExp -50"}, {{"pref NeedExp", "0"}, {"get Needs.Exp", "0"}}}}},
    // Sums at the ends of the whole-number range stay within the bounds instead of wrapping.
    {"HugeExperienceSaturates",
     {{{"set Needs.Exp 999", "call Needs.SetExp 2147483647"}, {{"pref NeedExp", "999"}}},
      {{"set Needs.Exp -5", "call Needs.SetExp -2147483648"}, {{"pref NeedExp", "0"}}},
      {{"set Needs.Exp 2147483647", "call Needs.SetExp 1"}, {{"pref NeedExp", "999"}, {"get Needs.Exp", "999"}}}}},
    {"LevelBoundary",
     {{{"set Needs.Exp 199", "step 1"}, {{"get Needs.LEVEL", "1"}, {"get Needs.ExpImage:Image.fillAmount", "0.99"}}},
      {{"set Needs.Exp 200", "step 1"}, {{"get Needs.LEVEL", "2"}, {"get Needs.ExpImage:Image.fillAmount", "0"}}}}},
    {"HungerFallsFasterFromTheSecondPassAfterLevelOne",
     {{{"set Needs.hunger 50", "call Needs.SetExp 100", "step 1"}, {{"get Needs.hunger", "49.85"}}},
      {{"step 1"}, {{"get Needs.hunger", "49.6"}}}}},
    {"MoodFaces",
     {{{"set Needs.hunger 70", "set Needs.toilet 70", "set Needs.sleep 70", "set Needs.shower 70",
        "call Needs.PositiveUpdate"},
       {{"get Needs.Positive", "70"}, {"get Needs.positiveImg:Image.sprite", "\"MoodGood\""}}},
      {{"set Needs.hunger 35", "set Needs.toilet 35", "set Needs.sleep 35", "set Needs.shower 35",
        "call Needs.PositiveUpdate"},
       {{"get Needs.Positive", "35"}, {"get Needs.positiveImg:Image.sprite", "\"MoodMiddling\""}}},
      {{"set Needs.hunger 34", "call Needs.PositiveUpdate"}, {{"get Needs.positiveImg:Image.sprite", "\"MoodBad\""}}},
      {{"set Needs.hunger 300", "set Needs.toilet 300", "call Needs.PositiveUpdate"},
       {{"get Needs.Positive", "100"}, {"get Needs.positiveImg:Image.sprite", "\"MoodGood\""}}}}},
    {"PausedTheNeedsStillFallByRealTime",
     {{{"press esc", "frames 1", "release esc", "step 9.99"},
       {{"timescale", "0"}, {"get Needs.hunger", "98.5"}, {"get Needs.sleep", "99.1"}}}}},
    {"LevelLabelByLanguage",
     {{{"set LanguageManager.Language 1", "set Needs.Exp 250", "step 1"}, {{"text LevelText", "\"Ур. 2\""}}},
      {{"set LanguageManager.Language 0", "step 1"}, {{"text LevelText", "\"2 LVL\""}}},
      {{"set LanguageManager.Language 7", "set Needs.Exp 420", "step 1"},
       {{"get Needs.LEVEL", "4"}, {"text LevelText", "\"2 LVL\""}}}}},
};

class NeedsCases : public GameTest, public ::testing::WithParamInterface<NeedsCase> {};

TEST_P(NeedsCases, FollowTheRules) {
  EnterGame();
  int stage = 0;
  for (const Stage& s : GetParam().stages) {
    ++stage;
    for (const std::string& command : s.commands) ASSERT_EQ(Do(command), "ok") << command;
    for (const Check& c : s.checks) EXPECT_TRUE(JsonNear(Do(c.query), c.reply)) << "stage " << stage << ": " << c.query;
  }
}

INSTANTIATE_TEST_SUITE_P(Needs, NeedsCases, ::testing::ValuesIn(kNeedsCases),
                         [](const auto& c) { return std::string(c.param.name); });

// The store is read on the first frame, after the first pass: the bars catch up one pass later.
// Leaving the scene writes the needs back.
TEST_F(GameTest, NeedsComeFromTheStoreAndGoBackWhenTheSceneIsLeft) {
  Do("setpref NeedHunger float 42");
  Do("setpref NeedExp int 250");
  EnterGame();
  EXPECT_TRUE(Is("Needs.hunger", "42"));
  EXPECT_TRUE(Is("Needs.sleep", "100"));
  EXPECT_TRUE(Is("Needs.hungerFill:Image.fillAmount", "0.9985"));
  Do("step 1");
  EXPECT_TRUE(Is("Needs.hungerFill:Image.fillAmount", "0.4185"));
  EXPECT_TRUE(Is("Needs.LEVEL", "2"));
  Do("set Needs.toilet 12.5");
  Do("restart");
  EXPECT_TRUE(JsonNear(Do("pref NeedHunger"), "41.85"));
  EXPECT_TRUE(JsonNear(Do("pref NeedToilet"), "12.5"));
  EXPECT_TRUE(JsonNear(Do("pref NeedSleep"), "99.91"));
}

// A need at zero flashes its icon every real second, on game time: a long pause must not pile up
// flashes that never finish.
TEST_F(GameTest, ALongPauseWithANeedAtZeroKeepsOneFlash) {
  EnterGame();
  Do("set Needs.hunger 0");
  Press("esc");
  Do("step 1");
  const size_t tweens = world().tweens().Count();
  Do("step 120");
  EXPECT_EQ(world().tweens().Count(), tweens);
}

// A stored need no pass or meal can leave is logged and read as full.
TEST_F(GameTest, AStoredNeedOutOfRangeReadsAsFull) {
  Do("setpref NeedHunger float -5000");
  Do("setpref NeedSleep float 1e30");
  Do("setpref NeedToilet float 130");
  Do("setpref NeedExp int 5000");
  Do("log");
  EnterGame();
  EXPECT_TRUE(Is("Needs.hunger", "100"));
  EXPECT_TRUE(Is("Needs.sleep", "100"));
  EXPECT_TRUE(Is("Needs.toilet", "130")) << "a big meal leaves a need above full";
  EXPECT_TRUE(Is("Needs.Exp", "0"));
  const std::string log = Do("log");
  for (const char* key : {"NeedHunger", "NeedSleep", "NeedExp"}) {
    EXPECT_NE(log.find(std::string(key) + "\\\" holds"), std::string::npos) << key << log;
  }
  EXPECT_EQ(log.find("NeedToilet\\\" holds"), std::string::npos) << log;
}

}  // namespace
}  // namespace fl::test
