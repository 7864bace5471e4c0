// While the game is paused nothing that animates on game time may open: whatever a player
// presses in whatever order, escape or the resume button brings the game back.
#include <string>
#include <vector>

#include "support/selector_fixture.h"

namespace fl::test {
namespace {

// One press of the player's: an input action by name, or a click on a UI object. A click on
// something not on screen does nothing, as a tap on nothing would.
struct Step {
  enum Kind { Action, Click, Call } kind;
  const char* what;
};

constexpr Step Esc{Step::Action, "esc"};
constexpr Step Tab{Step::Action, "Selector"};
constexpr Step PadTools{Step::Action, "PadTools"};  // the controller's tool wheel button
constexpr Step PhoneKey{Step::Call, "InputManager.Phone"};
constexpr Step PauseButton{Step::Click, "PauseButton"};
constexpr Step Resume{Step::Click, "ResumeButton"};
constexpr Step ToolsButton{Step::Click, "ToolsButton"};
constexpr Step Roller{Step::Click, "ToolRoller"};
constexpr Step BesideTheWheel{Step::Click, "UserSelector/Backdrop"};
constexpr Step PhoneTool{Step::Click, "ToolPhone"};

struct Sequence {
  const char* name;
  std::vector<Step> presses;  // each followed by a second of real time; they end paused
  Step back;                  // how the player resumes
};

const Sequence kSequences[] = {
    {"WheelWhilePausedThenEscape", {Esc, Tab}, Esc},
    {"WheelWhilePausedThenResume", {Esc, Tab}, Resume},
    {"ControllerWheelWhilePaused", {Esc, PadTools, PadTools}, Esc},
    {"PhoneWhilePausedThenEscape", {Esc, PhoneKey}, Esc},
    {"PhoneWhilePausedThenResume", {Esc, PhoneKey}, Resume},
    {"WheelClosedThenPauseButton", {ToolsButton, BesideTheWheel, PauseButton, ToolsButton, Tab}, Esc},
    {"PickerClosedThenWheelAndPicker", {Tab, Roller, Esc, Esc, Tab, Roller}, Esc},
    {"PhoneFromTheWheelClosedThenPaused", {Tab, PhoneTool, Esc, Esc, Tab, PhoneTool, PhoneKey}, Resume},
    {"EverythingWhilePaused", {PauseButton, Tab, PhoneKey, Tab, Roller, PhoneTool}, Esc},
};

class PausedScreens : public SelectorTest, public ::testing::WithParamInterface<Sequence> {
 protected:
  void Play(const Step& step) {
    switch (step.kind) {
      case Step::Action: Press(step.what); break;
      case Step::Click: Do(std::string("click ") + step.what); break;
      case Step::Call: ASSERT_EQ(Do(std::string("call ") + step.what), "ok"); break;
    }
  }
};

TEST_P(PausedScreens, EscapeOrResumeAlwaysResumes) {
  for (const Step& step : GetParam().presses) {
    ASSERT_NO_FATAL_FAILURE(Play(step));
    Do("step 1");
  }
  ASSERT_EQ(Do("get InputManager.GameIsPaused"), "true");
  for (const char* screen : {"UserSelector", "ColorSelector", "Phone"}) EXPECT_FALSE(Shown(screen)) << screen;
  ASSERT_NO_FATAL_FAILURE(Play(GetParam().back));
  EXPECT_EQ(Do("get InputManager.GameIsPaused"), "false");
  EXPECT_EQ(Do("timescale"), "1.0");
  Do("step 0.5");
  EXPECT_FALSE(Shown("PauseScreen"));
  EXPECT_TRUE(Shown("UserInterface"));
  EXPECT_TRUE(Shown("JoySticks"));
  // Running again, the wheel opens as ever.
  ASSERT_NO_FATAL_FAILURE(OpenWheel());
}

INSTANTIATE_TEST_SUITE_P(Paused, PausedScreens, ::testing::ValuesIn(kSequences),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace fl::test
