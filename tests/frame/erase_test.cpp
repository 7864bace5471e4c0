// Erasing saves from the title screen: progress goes, the player's own settings stay.
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace fl::test {
namespace {

// Works the title screen's erase button through the driver's text commands. The tests store prefs
// with setpref, restart so that the title screen comes up with them in place, and then read back
// the store and which objects are active. One table answers the question with yes and compares
// what is left, another cancels it in each language, and the last two tests cover a store without
// settings and one without progress.
struct EraseCase {
  const char* name;
  std::vector<std::string> stored;  // setpref arguments
  const char* afterwards;           // every key left, as the driver lists them
};

// The reply to prefs is compared as text, so key order and number format count: the first case
// stores Vol before Sens, yet expects Lang, Sens, Vol. Of its seven keys three are left.
const EraseCase kEraseCases[] = {
    {"KeepsLanguageVolumeAndSensitivity",
     {"Lang int 1", "Vol float 0.3", "Sens float 1.5", "NeedHunger float 50", "NeedExp int 40", "BankBalance float 99",
      "2WatchRegister string Login"},
     R"({"Lang":1,"Sens":1.5,"Vol":0.3})"},
    {"KeepsTheTouchLookToo",
     {"Lang int 0", "TouchSens float 0.4", "NeedHunger float 50"},
     R"({"Lang":0,"TouchSens":0.4})"},
    {"KeepsOnlyWhatWasSet", {"Lang int 0", "NeedHunger float 50", "Views int 12"}, R"({"Lang":0})"},
};

class EraseThroughTheButton : public GameTest, public ::testing::WithParamInterface<EraseCase> {};

TEST_P(EraseThroughTheButton, LeavesOnlyTheSettings) {
  for (const std::string& s : GetParam().stored) ASSERT_EQ(Do("setpref " + s), "ok");
  // Must follow the setpref lines: the button is looked for on the title screen that this restart
  // brings up.
  Do("restart");
  ASSERT_EQ(Do("active DeleteSavesButton"), "true");
  ASSERT_EQ(Do("click DeleteSavesButton"), "ok");
  ASSERT_EQ(Do("active EraseQuestion"), "true") << "the button asks first";
  ASSERT_EQ(Do("click EraseQuestion/ErasePanel/EraseYes"), "ok");
  EXPECT_EQ(Do("active EraseQuestion"), "false");
  EXPECT_EQ(Do("prefs"), GetParam().afterwards);
  // No restart comes between, so the button has to hide on the screen that is already showing.
  EXPECT_EQ(Do("active DeleteSavesButton"), "false");
}

INSTANTIATE_TEST_SUITE_P(Erase, EraseThroughTheButton, ::testing::ValuesIn(kEraseCases),
                         [](const auto& c) { return std::string(c.param.name); });

struct AskCase {
  int language;
  const char* question;
  const char* cancel;
};

class EraseQuestion : public GameTest, public ::testing::WithParamInterface<AskCase> {};

// The question speaks the player's language, and cancel keeps everything.
TEST_P(EraseQuestion, AsksFirstAndCancelKeepsEverything) {
  Do("setpref Lang int " + std::to_string(GetParam().language));
  Do("setpref NeedHunger float 50");
  Do("restart");
  // Taken after the restart, so a pref written while the title screen starts is not blamed on the
  // cancel.
  const std::string before = Do("prefs");
  ASSERT_EQ(Do("click DeleteSavesButton"), "ok");
  // The driver replies with a JSON string, hence the quotes added around the expected text.
  EXPECT_EQ(Do("text EraseQuestion/ErasePanel/Question"), std::string("\"") + GetParam().question + "\"");
  EXPECT_EQ(Do("text EraseQuestion/ErasePanel/EraseCancel"), std::string("\"") + GetParam().cancel + "\"");
  ASSERT_EQ(Do("click EraseQuestion/ErasePanel/EraseCancel"), "ok");
  EXPECT_EQ(Do("active EraseQuestion"), "false");
  EXPECT_EQ(Do("prefs"), before);
  EXPECT_EQ(Do("active DeleteSavesButton"), "true");
}

INSTANTIATE_TEST_SUITE_P(Erase, EraseQuestion,
                         ::testing::Values(AskCase{0, "Erase all your progress? This cannot be undone.", "Cancel"},
                                           AskCase{1, "Удалить весь прогресс? Это нельзя отменить.", "Отмена"}),
                         [](const auto& c) { return c.param.language == 0 ? "English" : "Russian"; });

// Calls Delete directly, so no question comes up. No setting was stored, so the store must end as
// an empty object.
TEST_F(GameTest, EraseWithNothingToKeepEmptiesTheStore) {
  Do("setpref NeedHunger float 50");
  Do("setpref NeedExp int 40");
  Do("restart");
  ASSERT_EQ(Do("call DeleteSaves.Delete"), "ok");
  EXPECT_EQ(Do("prefs"), "{}");
  EXPECT_EQ(Do("active DeleteSavesButton"), "false");
}

// A stored language alone does not count as progress, so there is nothing to offer for erasing.
TEST_F(GameTest, NoEraseButtonBeforeAGameWasPlayed) {
  Do("setpref Lang int 0");
  Do("restart");
  EXPECT_EQ(Do("active DeleteSavesButton"), "false");
}

}  // namespace
}  // namespace fl::test
