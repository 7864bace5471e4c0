// Every button clicks, also one whose press hides its own panel.
#include <string>
#include <vector>

#include "support/phone_fixture.h"

namespace fl::test {
namespace {

struct ClickCase {
  const char* name;
  bool onTitle;                     // on the title screen rather than in the game
  std::vector<std::string> before;  // driver lines that bring the button on screen
  const char* button;
};

// Opens the phone, holds the lock screen for 0.55 to unlock it, then opens the bank and its
// deposit form. The steps between the clicks let each screen finish opening before the next line
// needs it.
const std::vector<std::string> kBankForm = {"call InputManager.Phone",
                                            "step 0.6",
                                            "down LockScreen",
                                            "step 0.55",
                                            "up LockScreen",
                                            "step 0.3",
                                            "click BankIcon",
                                            "step 0.3",
                                            "click BankPhone.DepositButton",
                                            "step 0.3"};

// The chooser is switched on by hand in the last case, because the fixture has already stored a
// language and the restart leaves that screen hidden.
const ClickCase kClicks[] = {
    {"PauseHidesTheDisplay", false, {}, "PauseButton"},
    {"ResumeOnThePauseScreen", false, {"press esc", "frames 1", "release esc", "step 0.2"}, "ResumeButton"},
    {"CancelClosesTheDepositForm", false, kBankForm, "CancelDeposit"},
    {"LanguageClosesTheChooser",
     true,
     {"set LanguageScreen:SceneObject.activeSelf true", "step 0.35"},
     "EnglishButton"},
};

class ButtonClicks : public PhoneTest, public ::testing::WithParamInterface<ClickCase> {
 protected:
  // Counts the click clip among the one-shots of the main source only; the pool in aSurces is not
  // looked at.
  size_t Clicks() {
    const AudioUISource* player = AudioUISource::Instance();
    size_t n = 0;
    for (const auto& shot : player->aSource->oneShots()) n += shot.clip == player->ButtonClickClip ? 1 : 0;
    return n;
  }
};

TEST_P(ButtonClicks, PlayTheClickAndRunTheHandler) {
  // The fixture's set-up has already entered the game, so a title case has to restart to get back
  // to the launch scene.
  if (GetParam().onTitle) {
    ASSERT_EQ(Do("restart"), "ok");
  }
  // A reply passes unless it starts with "error", so lines that answer something other than "ok"
  // are accepted too.
  for (const std::string& line : GetParam().before) ASSERT_NE(Do(line).rfind("error", 0), 0u) << line;
  ASSERT_TRUE(Shown(GetParam().button));
  Do("step 1");  // earlier clicks have sounded out
  ASSERT_EQ(Clicks(), 0u);
  ASSERT_EQ(Do(std::string("click ") + GetParam().button), "ok");
  // Counted before any time is stepped, while the one-shot is still listed. Exactly one is
  // expected, so a click that sounded twice would fail as well.
  EXPECT_EQ(Clicks(), 1u);
  Do("step 0.3");
  EXPECT_FALSE(Shown(GetParam().button)) << "the handler hid its panel";
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonClicks, ::testing::ValuesIn(kClicks),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace fl::test
