// The tool wheel and the colour picker: what each choice puts in hand, closes and shows, with the
// phone up or a task screen open; the roller's colour; the paint faces that only the roller's ray
// meets; and the component that hides the on-screen controls.
#include <string>

#include "content/paint_colors.h"
#include "kit/on_screen_controls_hider.h"
#include "player/controller.h"
#include "support/selector_fixture.h"

namespace fl::test {
namespace {

// Adds a way to read the colour shown on the roller, for the tests that compare it with the paint
// table.
class RollerTest : public SelectorTest {
 protected:
  // The driver replies in JSON text, so the reply is parsed and converted to a Color that can be
  // compared with an entry of paint::kColors directly.
  Color SleeveColour() {
    Color c;
    ValueTraits<Color>::From(Value::parse(Do("get RollerSleeve:Renderer.color")), c);
    return c;
  }
};

TEST_F(SelectorTest, TheWheelPopsUpAndTakesTheOnScreenControls) {
  // The picker is switched on by hand first, so that finding it hidden below shows that opening
  // the wheel closed it.
  Do("set ColorSelector:SceneObject.activeSelf true");
  const size_t before = Playing("ToolWheel");
  Press("Selector");
  EXPECT_TRUE(Shown("UserSelector"));
  EXPECT_FALSE(Shown("ColorSelector"));
  EXPECT_FALSE(Shown("JoySticks"));
  EXPECT_EQ(Playing("ToolWheel"), before + 1);
  // Press runs a single frame, which catches the button partway through its growth, with a scale
  // between 0 and 1; 0.1 s later it must have reached full size.
  const float growing = Value::parse(Do("get ToolBroom:Transform.localScale"))[0].get<float>();
  EXPECT_GT(growing, 0);
  EXPECT_LT(growing, 1);
  Do("step 0.1");
  EXPECT_TRUE(Is("ToolBroom:Transform.localScale", "[1, 1, 1]"));
}

// What must be on screen once the button has been chosen: the tool in hand, the colour picker and
// the on-screen controls.
struct Choice {
  const char* button;
  bool broom, roller, picker, controls;
};

// The roller's row differs in its last two values: its picker takes the wheel's place, so the
// controls stay hidden until a colour is picked or the picker is closed.
const Choice kChoices[] = {
    {"ToolHand", false, false, false, true},
    {"ToolBroom", true, false, false, true},
    {"ToolRoller", false, true, true, false},
};

class WheelChoices : public SelectorTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(WheelChoices, PutTheToolInHandAndCloseTheWheel) {
  // Starts from a roller in hand with its colour picked and the picker closed. ToolHand then has
  // something to put away, and ToolRoller has to open the picker again for a tool already held.
  HoldBroom();
  Choose("ToolRoller");
  Do("click Colour1");
  Do("step 0.15");
  Choose(GetParam().button);
  EXPECT_EQ(Shown("Broom"), GetParam().broom);
  EXPECT_EQ(Shown("Roller"), GetParam().roller);
  EXPECT_FALSE(Shown("UserSelector"));
  EXPECT_EQ(Shown("ColorSelector"), GetParam().picker);
  EXPECT_EQ(Shown("JoySticks"), GetParam().controls);
}

INSTANTIATE_TEST_SUITE_P(Selector, WheelChoices, ::testing::ValuesIn(kChoices),
                         [](const auto& c) { return std::string(c.param.button); });

TEST_F(SelectorTest, ThePhoneChoiceEmptiesTheHandAndTakesThePhoneOut) {
  HoldBroom();
  Choose("ToolPhone");
  EXPECT_FALSE(Shown("Broom"));
  EXPECT_FALSE(Shown("UserSelector"));
  Do("step 0.5");
  EXPECT_TRUE(Shown("Phone"));
}

TEST_F(SelectorTest, TheBroomWithThePhoneUpPutsThePhoneAwayAndKeepsTheWheel) {
  OpenPhone();
  Choose("ToolBroom");
  EXPECT_TRUE(Shown("Broom"));
  EXPECT_TRUE(Shown("UserSelector"));
  Do("step 0.6");
  EXPECT_FALSE(Shown("Phone"));
}

// With the phone down the same choice closes the wheel and opens the picker, as the roller's row
// in kChoices expects.
TEST_F(SelectorTest, TheRollerWithThePhoneUpPutsThePhoneAwayWithoutThePicker) {
  OpenPhone();
  Choose("ToolRoller");
  EXPECT_TRUE(Shown("Roller"));
  EXPECT_TRUE(Shown("UserSelector"));
  EXPECT_FALSE(Shown("ColorSelector"));
}

TEST_F(SelectorTest, ThePhoneChoiceDuringATaskIsRefusedYetEmptiesTheHand) {
  HoldBroom();
  Do("set InputManager.SleepScreen \"HUD\"");  // stands in for a task screen that is up
  Choose("ToolPhone");
  EXPECT_NE(std::find(ShownAlerts().begin(), ShownAlerts().end(), "You can't do that right now"), ShownAlerts().end());
  EXPECT_FALSE(Shown("Broom"));
  EXPECT_FALSE(Shown("UserSelector"));
  // Longer than the 0.5 s after which an accepted choice has the phone out, so a phone that was
  // merely slow to appear would be caught.
  Do("step 0.6");
  EXPECT_FALSE(Shown("Phone"));
}

// Closed without a choice, the wheel gives a touch player the joystick back.
TEST_F(SelectorTest, EscapeClosesTheWheelAndBringsBackTheControls) {
  OpenWheel();
  Press("esc");
  Do("step 0.15");
  EXPECT_FALSE(Shown("UserSelector"));
  EXPECT_TRUE(Shown("JoySticks"));
  // The escape that closes the wheel must not also pause the game.
  EXPECT_FALSE(Is("InputManager.GameIsPaused", "true"));
  Do("call UserSelector:USelector.Disable");  // again, on a closed wheel
  Do("step 0.15");
  EXPECT_FALSE(Shown("UserSelector"));
}

TEST_F(SelectorTest, ATapBesideTheButtonsClosesTheWheel) {
  OpenWheel();
  ASSERT_EQ(Do("click UserSelector/Backdrop"), "ok");
  Do("step 0.15");
  EXPECT_FALSE(Shown("UserSelector"));
}

TEST_F(RollerTest, AColourTintsTheRollerAndSetsThePaint) {
  HoldRoller(5);
  EXPECT_EQ(Do("get Controller.RollerCollorState"), "5");
  EXPECT_EQ(SleeveColour(), paint::kColors[5]);
  EXPECT_TRUE(Shown("Roller"));
  EXPECT_TRUE(Shown("JoySticks"));
}

TEST_F(RollerTest, EscapeOnThePickerShowsColourZeroAndKeepsThePaint) {
  HoldRoller(3);
  // Choosing the roller again reopens the picker with the sleeve in colour 0, while the
  // controller's paint stays 3; escape leaves that 3 in place.
  Choose("ToolRoller");
  ASSERT_TRUE(Shown("ColorSelector"));
  EXPECT_EQ(SleeveColour(), paint::kColors[0]);
  Press("esc");
  Do("step 0.15");
  EXPECT_FALSE(Shown("ColorSelector"));
  EXPECT_TRUE(Shown("Roller"));
  EXPECT_EQ(Do("get Controller.RollerCollorState"), "3");
  EXPECT_TRUE(Shown("JoySticks"));
}

TEST_F(SelectorTest, AColourThePickerLacksIsIgnored) {
  Choose("ToolRoller");
  Do("call ColorSelector:RollerColor.SelectColor 8");
  // The other tests find a closing picker gone after this same 0.15 s, so one still shown was not
  // closed by the call.
  Do("step 0.15");
  EXPECT_TRUE(Shown("ColorSelector"));
  EXPECT_EQ(Do("get Controller.RollerCollorState"), "0");
}

// The main room's light switch sits on its east wall: only the roller's ray reaches past it to
// the wall, and only the hand's meets the switch.
TEST_F(SelectorTest, OnlyTheRollersRayReachesTheWallBehindWhatHangsOnIt) {
  SetBalance(20);
  // This one aim serves all three checks: the view is not moved again, so what is hit changes with
  // the tool in hand.
  ASSERT_EQ(Do("aim LightSwitchMain"), "ok");
  RaycastHit hit;
  ASSERT_TRUE(Controller::Instance()->CastActionRay(hit));
  EXPECT_EQ(hit.object->name(), "LightSwitchMain");
  HoldRoller(2);
  Press("Action");
  Do("step 1.1");
  EXPECT_EQ(Do("get WallMainEast:WallPaint.ColorState"), "2");
  // Painting the wall took 5 from the balance of 20.
  EXPECT_FLOAT_EQ(Balance(), 15);
  Choose("ToolHand");
  ASSERT_TRUE(Controller::Instance()->CastActionRay(hit));
  EXPECT_EQ(hit.object->name(), "LightSwitchMain");
}

TEST_F(SelectorTest, ScreensThatHideTheControlsGiveThemBack) {
  SceneObject& screen = world().CreateObject("StandInScreen");
  screen.AddComponent<OnScreenControlsHider>();
  Do("frames 1");
  EXPECT_FALSE(Shown("JoySticks"));
  // No frame runs between this and the check, so the controls must come back during the
  // deactivation itself.
  screen.SetActive(false);
  EXPECT_TRUE(Shown("JoySticks"));
}

}  // namespace
}  // namespace fl::test
