// The first run in each language, through the interface as a player goes through it.
#include <string>

#include "content/alert_strings.h"
#include "platform/ui/label.h"
#include "settings/language_editor.h"
#include "support/game_fixture.h"

namespace fl::test {
namespace {

// The four text fields hold the driver's reply to `text` exactly as it comes, so the double quotes
// are part of each string and a plain comparison is enough. The index in language is compared with
// the stored Lang preference.
struct FirstRun {
  const char* name;
  const char* button;
  int language;
  const char* tagline;
  const char* proceed;
  const char* hunger;
  const char* level;
};

const FirstRun kRuns[] = {
    {"English", "EnglishButton", 0, "\"A whole life in one small flat\"", "\"Continue\"", "\"Hunger\"", "\"0 LVL\""},
    {"Russian", "RussianButton", 1, "\"Целая жизнь в маленькой квартире\"", "\"Продолжить\"", "\"Голод\"", "\"Ур. 0\""},
};

class FirstRunFlow : public GameTest, public ::testing::WithParamInterface<FirstRun> {};

TEST_P(FirstRunFlow, ChooseContinuePlayAndComeBack) {
  const FirstRun& run = GetParam();
  EXPECT_EQ(Do("active LanguageScreen"), "true");
  // Both runs expect the English tagline here, before any choice, so in the Russian run the later
  // check can pass only if the click changed the label.
  EXPECT_EQ(Do("text Tagline"), "\"A whole life in one small flat\"");
  ASSERT_EQ(Do("step 1"), "ok");
  ASSERT_EQ(Do(std::string("click ") + run.button), "ok");
  EXPECT_EQ(Do("active LanguageScreen"), "false");
  EXPECT_EQ(Do("text Tagline"), run.tagline);
  EXPECT_EQ(Do("pref Lang"), std::to_string(run.language));
  // The continue button was hidden while the language changed; it speaks the new one when shown.
  EXPECT_EQ(Do("active ContinueButton"), "false");
  Do("step 2");
  ASSERT_EQ(Do("active ContinueButton"), "true");
  EXPECT_EQ(Do("text ContinueButton"), run.proceed);
  ASSERT_EQ(Do("click ContinueButton"), "ok");
  EXPECT_EQ(Do("active LoadingScreen"), "true");
  // After 0.95 the scene must still be Launch, with the loading screen up; the game scene then has
  // ten frames to arrive.
  Do("step 0.95");
  EXPECT_EQ(Do("scene"), "\"Launch\"");
  RunUntilScene("Game", 10);
  EXPECT_EQ(Do("text HungerName"), run.hunger);
  Do("step 1");
  EXPECT_EQ(Do("text LevelText"), run.level);
  // No button is clicked after this restart: the chooser staying away and the tagline keeping its
  // language show that the choice outlived the launch.
  Do("restart");
  EXPECT_EQ(Do("active LanguageScreen"), "false");
  EXPECT_EQ(Do("text Tagline"), run.tagline);
}

INSTANTIATE_TEST_SUITE_P(Language, FirstRunFlow, ::testing::ValuesIn(kRuns),
                         [](const auto& c) { return std::string(c.param.name); });

// A language index no version of the game writes reads as English: the game keeps its English
// texts, writes new ones in English too, and plays on until the settings put it right.
TEST_F(GameTest, UnknownLanguageIndexLeavesTextsAsTheyAre) {
  Do("setpref Lang int 7");
  Do("setpref FirstMessage string readed");
  Do("setpref 0 string readed");
  Do("restart");
  EXPECT_EQ(Do("active LanguageScreen"), "false");
  EXPECT_EQ(Do("text Tagline"), "\"A whole life in one small flat\"");
  Do("call LaunchControl.LoadMenu");
  RunUntilScene("Game");
  Do("set Needs.Exp 300");
  Do("step 1");
  EXPECT_EQ(Do("text LevelText"), "\"3 LVL\"");
  EXPECT_EQ(Do("text HungerName"), "\"Hunger\"");
  Do("call Alerts.SetAlert " + std::to_string(alert::kNoMoney));
  EXPECT_EQ(ShownAlerts().size(), 1u);
  Do("call LanguageManager.SetLanguage 1");
  EXPECT_EQ(Do("text HungerName"), "\"Голод\"");
}

TEST_F(GameTest, LanguageEditorWithoutALabelDoesNothing) {
  // The object gets no Label, so the editor has nothing to write to. Both of its texts are filled
  // in, so an empty currentText after the language change cannot come from a missing translation.
  SceneObject& bare = world().CreateObject("Bare");
  LanguageEditor& editor = bare.AddComponent<LanguageEditor>([](LanguageEditor& e) {
    e.EnglishArea = "Yes";
    e.RussianArea = "Да";
  });
  Do("call LanguageManager.SetLanguage 1");
  EXPECT_EQ(editor._text, nullptr);
  EXPECT_EQ(editor.currentText, "");
}

}  // namespace
}  // namespace fl::test
