// The settings panel on the pause screen and on the title: what a fresh install shows, every
// stop and wrap of the steppers, what is kept at once (volume, sensitivity) and what waits for
// apply, and the stored sensitivity reaching the controller of the next run.
#include <string>

#include "platform/audio/audio.h"
#include "platform/render/screen.h"
#include "platform/render/screen_modes.h"
#include "support/game_fixture.h"

namespace fl::test {
namespace {

constexpr char kPanel[] = "Pause/PauseScreen/SettingsButtons";

class SettingsTest : public GameTest {
 protected:
  void OpenSettings() {
    ASSERT_EQ(Do("click PauseButton"), "ok");
    Do("step 0.4");
    ASSERT_EQ(Do("click SettingsButton"), "ok");
    Do("step 0.6");
  }
  void CloseSettings() {
    ASSERT_EQ(Do(std::string("click ") + kPanel + "/BackButton"), "ok");
    Do("step 0.6");
  }
  std::string Shown(const std::string& row) { return Do(std::string("text ") + kPanel + "/" + row + "Row/Value"); }
  void Step(const std::string& row, const char* button, int times = 1) {
    for (int i = 0; i < times; ++i) ASSERT_EQ(Do(std::string("click ") + kPanel + "/" + row + "Row/" + button), "ok");
  }
  void Apply() { ASSERT_EQ(Do(std::string("click ") + kPanel + "/ApplyButton"), "ok"); }
};

TEST_F(SettingsTest, AFreshInstallShowsHalfVolumeAndSensitivityTwo) {
  EnterGame();
  EXPECT_FLOAT_EQ(Audio::Instance().masterVolume(), 0.5f);
  OpenSettings();
  EXPECT_EQ(Shown("Volume"), "\"50 %\"");
  EXPECT_EQ(Shown("Sensitivity"), "\"2.0\"");
  EXPECT_EQ(Shown("TouchSensitivity"), "\"0.25\"");
  EXPECT_EQ(Shown("Resolution"), "\"1280x720\"");
  EXPECT_EQ(Shown("FullScreen"), "\"Off\"");
  EXPECT_EQ(Shown("Quality"), "\"Medium\"");
  EXPECT_EQ(Shown("Language"), "\"English\"");
  EXPECT_EQ(Do("get " + std::string(kPanel) + ":Settings.resolutions"),
            R"(["1024x576","1280x720","1366x768","1600x900","1920x1080"])");
}

TEST_F(SettingsTest, TheLabelsSpeakRussian) {
  EnterGame(1);
  OpenSettings();
  EXPECT_EQ(Shown("FullScreen"), "\"Выкл.\"");
  EXPECT_EQ(Shown("Quality"), "\"Средние\"");
  EXPECT_EQ(Shown("Language"), "\"Русский\"") << "the language named in its own words";
  EXPECT_EQ(Do(std::string("text ") + kPanel + "/QualityRow/Caption"), "\"Графика\"");
  EXPECT_EQ(Do(std::string("text ") + kPanel + "/ApplyButton"), "\"Применить\"");
}

// Each stepper at both ends: how far a run of presses takes it and what the store then holds.
struct Stop {
  const char* name;
  const char* row;
  const char* button;
  int presses;
  const char* shown;
  const char* stored;  // the key's value, or null for a choice that is not stored
  const char* key;
};

const Stop kStops[] = {
    {"VolumeUp", "Volume", "On", 14, "\"150 %\"", "1.5", "Vol"},
    {"VolumeDown", "Volume", "Back", 7, "\"0 %\"", "0.0", "Vol"},
    {"SensUp", "Sensitivity", "On", 20, "\"10.0\"", "10.0", "Sens"},
    {"SensDown", "Sensitivity", "Back", 6, "\"0.0\"", "0.0", "Sens"},
    {"TouchSensUp", "TouchSensitivity", "On", 40, "\"2.00\"", "2.0", "TouchSens"},
    {"TouchSensDown", "TouchSensitivity", "Back", 6, "\"0.00\"", "0.0", "TouchSens"},
    {"QualityUp", "Quality", "On", 3, "\"High\"", "null", "Quality"},
    {"QualityDown", "Quality", "Back", 3, "\"Low\"", "null", "Quality"},
    {"ResolutionUp", "Resolution", "On", 9, "\"1920x1080\"", "null", "Resolution"},
    {"ResolutionDown", "Resolution", "Back", 9, "\"1024x576\"", "null", "Resolution"},
    {"LanguageBack", "Language", "Back", 1, "\"Russian\"", "0", "Lang"},
    {"LanguageOnTwice", "Language", "On", 2, "\"English\"", "0", "Lang"},
};

class SettingsStops : public SettingsTest, public ::testing::WithParamInterface<Stop> {};

TEST_P(SettingsStops, StepsStopOrWrapAtTheEnds) {
  EnterGame();
  OpenSettings();
  Step(GetParam().row, GetParam().button, GetParam().presses);
  EXPECT_EQ(Shown(GetParam().row), GetParam().shown);
  EXPECT_TRUE(JsonNear(Do(std::string("pref ") + GetParam().key), GetParam().stored, 1e-4));
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsStops, ::testing::ValuesIn(kStops),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(SettingsTest, TheVolumeIsHeardAtOnceAndTheRestWaitsForApply) {
  EnterGame();
  OpenSettings();
  Step("Volume", "On", 3);
  EXPECT_NEAR(Audio::Instance().masterVolume(), 0.8f, 1e-5);
  Step("Sensitivity", "On", 2);
  Step("Language", "On");
  Step("Quality", "On");
  Step("FullScreen", "On");
  Step("Resolution", "On");
  EXPECT_EQ(Do("get LanguageManager.Language"), "0");
  EXPECT_TRUE(Is("Controller.MSensitivity", "2"));
  // Leaving without apply keeps what is stored and forgets the other choices.
  CloseSettings();
  ASSERT_EQ(Do("click SettingsButton"), "ok");
  Do("step 0.6");
  EXPECT_EQ(Shown("Volume"), "\"80 %\"");
  EXPECT_EQ(Shown("Sensitivity"), "\"3.0\"");
  EXPECT_EQ(Shown("Language"), "\"Russian\"");  // the panel keeps its choice until the next scene
  EXPECT_EQ(Do("get LanguageManager.Language"), "0");
}

TEST_F(SettingsTest, ApplyTakesEveryChoice) {
  EnterGame();
  OpenSettings();
  Step("Resolution", "On", 2);
  Step("FullScreen", "On");
  Step("Quality", "On");
  Step("Language", "On");
  Step("Sensitivity", "On", 3);
  Step("TouchSensitivity", "On", 2);
  Apply();
  EXPECT_EQ(Shown("Resolution"), "\"1600x900\"");
  EXPECT_EQ(Do("get LanguageManager.Language"), "1");
  EXPECT_EQ(Do("pref Lang"), "1");
  EXPECT_TRUE(Is("Controller.MSensitivity", "3.5"));
  EXPECT_EQ(Shown("Sensitivity"), "\"3,5\"") << "numbers follow the language too";
  EXPECT_TRUE(Is("Controller.TouchSensitivity", "0.35"));
  EXPECT_EQ(Shown("TouchSensitivity"), "\"0,35\"");
  // The named values follow the language just applied.
  EXPECT_EQ(Shown("Quality"), "\"Высокие\"");
  EXPECT_EQ(Shown("FullScreen"), "\"Вкл.\"");
  EXPECT_EQ(Do(std::string("get ") + kPanel + ":Settings.isFullScreen"), "true");
}

// A window of a size the list does not hold (a phone held upright): the panel opens on that size,
// and an apply for the language alone leaves the screen as it was.
TEST_F(SettingsTest, ApplyChangesOnlyWhatWasChanged) {
  EnterGame();
  SetScreenSize(world(), 720, 1280);
  OpenSettings();
  EXPECT_EQ(Shown("Resolution"), "\"720x1280\"");
  Step("Language", "On");
  Apply();
  EXPECT_EQ(Do("pref Lang"), "1");
  const screen::Mode now = screen::Current(world());
  EXPECT_EQ(now.width, 720);
  EXPECT_EQ(now.height, 1280);
  EXPECT_EQ(Shown("Resolution"), "\"720x1280\"");
  Step("Resolution", "Back");
  Step("Resolution", "On");
  EXPECT_EQ(Shown("Resolution"), "\"720x1280\"") << "one of the choices, in its place";
}

// The stored sensitivity reaches the controller of the next run; the stored volume is heard from
// the title on.
TEST_F(SettingsTest, TheNextRunStartsWithTheStoredSensitivityAndVolume) {
  EnterGameAfter({LanguageLine(0), "setpref FirstMessage string readed", "setpref 0 string readed",
                  "setpref Sens float 6.5", "setpref TouchSens float 0.6", "setpref Vol float 1.2"});
  EXPECT_TRUE(Is("Controller.MSensitivity", "6.5"));
  EXPECT_TRUE(Is("Controller.TouchSensitivity", "0.6"));
  EXPECT_NEAR(Audio::Instance().masterVolume(), 1.2f, 1e-5);
}

TEST_F(SettingsTest, TheTitleOpensTheSamePanel) {
  Do(LanguageLine(0));
  ASSERT_EQ(Do("restart"), "ok");
  Do("frames 3");
  ASSERT_EQ(Do("click SettingsButton"), "ok");
  Do("frames 2");
  const std::string panel = "LaunchCanvas/SettingsScreen/SettingsPanel";
  EXPECT_EQ(Do("text " + panel + "/VolumeRow/Value"), "\"50 %\"");
  ASSERT_EQ(Do("click " + panel + "/VolumeRow/Back"), "ok");
  EXPECT_TRUE(JsonNear(Do("pref Vol"), "0.4", 1e-6));
  ASSERT_EQ(Do("click " + panel + "/BackButton"), "ok");
  EXPECT_EQ(Do("active " + panel), "false");
}

}  // namespace
}  // namespace fl::test
