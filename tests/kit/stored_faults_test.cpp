// Values in the store that the game never writes (another type than the key's, a language the game
// does not have) are told in the log and read as the key's default, so the game plays on as if
// the key were absent.
#include <string>

#include "support/game_fixture.h"

namespace fl::test {
namespace {

struct StoredFault {
  const char* name;
  const char* stored;    // the setpref line
  const char* target;    // read back with get
  const char* expected;  // as JSON
  const char* logged;    // a part of the log line that tells of it
};

const StoredFault kStoredFaults[] = {
    {"BalanceAsText", "setpref BankBalance string 500", "BankPhone.Balance", "10", "\"BankBalance\" holds a text"},
    {"SensitivityAsText", "setpref Sens string 2", "Controller.MSensitivity", "2",
     "\"Sens\" holds a text where the game keeps a number"},
    {"FridgeLevelAsText", "setpref FridgeLevel string 2", "FridgeLevels.FridgeLevel", "0",
     "\"FridgeLevel\" holds a text"},
    {"NeedAsWholeNumber", "setpref NeedHunger int 40", "Needs.hunger", "100", "\"NeedHunger\" holds a whole number"},
    {"ComputerLevelAsNumber", "setpref DesktopLVL float 3", "DesktopManager.DesktopLevel", "1",
     "\"DesktopLVL\" holds a number"},
    {"FollowersAsText", "setpref TTfollowers string 9", "ZoraRezar.followers", "0", "\"TTfollowers\" holds a text"},
    {"PartnerAsWholeNumber", "setpref Partner int 1", "DarEzido.isPartner", "false",
     "\"Partner\" holds a whole number"},
    {"LanguageBeyondTheTwo", "setpref Lang int 5", "LanguageManager.Language", "0", "\"Lang\" holds 5"},
    {"LanguageBelowTheTwo", "setpref Lang int -2147483648", "LanguageManager.Language", "0",
     "\"Lang\" holds -2147483648"},
    {"LanguageAsText", "setpref Lang string 1", "LanguageManager.Language", "0", "\"Lang\" holds a text"},
};

class StoredFaults : public GameTest, public ::testing::WithParamInterface<StoredFault> {};

TEST_P(StoredFaults, ReadAsTheDefaultAndAreLogged) {
  const StoredFault& c = GetParam();
  Do(LanguageLine(0));
  ASSERT_NO_FATAL_FAILURE(EnterGameAfter({"setpref FirstMessage string readed", "setpref 0 string readed", c.stored}));
  Do("frames 2");
  EXPECT_TRUE(Is(c.target, c.expected, 1)) << c.target;
  // The log comes back as a JSON array: its quotes are escaped.
  std::string logged;
  for (const char* at = c.logged; *at; ++at) {
    if (*at == '"') logged.push_back('\\');
    logged.push_back(*at);
  }
  const std::string log = Do("log");
  EXPECT_NE(log.find(logged), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Store, StoredFaults, ::testing::ValuesIn(kStoredFaults),
                         [](const auto& c) { return std::string(c.param.name); });

// A language index the game does not have shows the settings in English rather than blank.
using StoredLanguage = GameTest;

TEST_F(StoredLanguage, ALanguageTheGameDoesNotHaveShowsTheSettingsInEnglish) {
  Do("setpref Lang int 7");
  ASSERT_EQ(Do("restart"), "ok");
  Do("frames 3");
  ASSERT_EQ(Do("click SettingsButton"), "ok");
  Do("frames 2");
  const std::string panel = "LaunchCanvas/SettingsScreen/SettingsPanel";
  EXPECT_EQ(Do("text " + panel + "/LanguageRow/Value"), "\"English\"");
  EXPECT_EQ(Do("text " + panel + "/ApplyButton"), "\"Apply\"");
}

}  // namespace
}  // namespace fl::test
