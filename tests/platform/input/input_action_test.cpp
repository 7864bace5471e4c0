/*
 * Checks how device events become action values and callbacks. Send supplies events, Frame lets
 * the actions react to them, and a Listening notes the callbacks until Take hands them over.
 * Button and value actions report started, performed and cancelled, while the pass-through ones,
 * such as Move and Scroll, report performed alone. Control state lasts from frame to frame, so a
 * test that holds a key must release it before expecting rest.
 */
#include <gtest/gtest.h>

#include "input_fixture.h"
#include "platform/input/input_devices.h"

namespace fl::testing {
namespace {

using ActionTest = InputWorld;

TEST_F(ActionTest, AKeyPerformsOnceWhenPressedAndCancelsWhenLetGo) {
  Listening use(Action("Action"));
  Send(KeyEvent("e", true));
  Frame();
  EXPECT_EQ(use.Take(), (Heard{"started 1", "performed 1"}));
  EXPECT_TRUE(Action("Action").IsPressed());
  // Two frames with the key still down must stay silent: holding does not perform again.
  Frame();
  Frame();
  EXPECT_EQ(use.Take(), Heard{});
  Send(KeyEvent("e", false));
  Frame();
  EXPECT_EQ(use.Take(), Heard{"cancelled"});
  EXPECT_FALSE(Action("Action").IsPressed());
}

TEST_F(ActionTest, EitherShiftRuns) {
  Listening run(Action("Run"));
  for (std::string_view shift : {"leftShift", "rightShift"}) {
    Send(KeyEvent(shift, true));
    Frame();
    // Released before the next shift is tried, so that each one has to start the action from rest.
    Send(KeyEvent(shift, false));
    Frame();
    EXPECT_EQ(run.Take(), (Heard{"started 1", "performed 1", "cancelled"})) << shift;
  }
}

TEST_F(ActionTest, APressShorterThanAFrameStillActs) {
  Listening jump(Action("Jump"));
  // Press and release both arrive before one Frame. Looking at the final state alone would lose
  // the tap, so the whole sequence must still be reported.
  Send(KeyEvent("space", true));
  Send(KeyEvent("space", false));
  Frame();
  EXPECT_EQ(jump.Take(), (Heard{"started 1", "performed 1", "cancelled"}));
  Frame();
  EXPECT_EQ(jump.Take(), Heard{});
}

// Keys pressed together and the Move vector they should give.
struct Keys {
  std::vector<std::string_view> held;
  Vec2 move;
};

TEST_F(ActionTest, WasdGivesItsVectorAsTheKeysStand) {
  const Keys cases[] = {
      {{"w"}, {0, 1}},        {{"a"}, {-1, 0}},     {{"w", "d"}, {1, 1}},  // analog mode: not normalised
      {{"s", "a"}, {-1, -1}}, {{"w", "s"}, {0, 0}},
  };
  for (const Keys& k : cases) {
    for (std::string_view key : k.held) Send(KeyEvent(key, true));
    Frame();
    EXPECT_EQ(Action("Move").ReadValue<Vec2>(), k.move) << k.held.size() << " keys from " << k.held[0];
    // Returns Move to zero so that no key leaks into the next case. Opposite keys cancel out: w
    // with s gives (0, 0).
    for (std::string_view key : k.held) Send(KeyEvent(key, false));
    Frame();
    EXPECT_EQ(Action("Move").ReadValue<Vec2>(), Vec2(0, 0));
  }
}

TEST_F(ActionTest, APassThroughActionIsPerformedOnEveryChangeBackToRest) {
  Listening move(Action("Move"));
  Send(KeyEvent("w", true));
  Frame();
  Send(KeyEvent("d", true));
  Frame();
  // Two releases in one frame make a single report of the final value, not one for each key.
  Send(KeyEvent("w", false));
  Send(KeyEvent("d", false));
  Frame();
  EXPECT_EQ(move.Take(), (Heard{"performed 0,1", "performed 1,1", "performed 0,0"}));
}

TEST_F(ActionTest, ADigitalVectorIsNormalised) {
  InputAction& walk =
      actions->AddActionMap("Walking").AddAction("Walk", InputActionType::Value, InputControlType::Vector2);
  // No mode is given here, and the pair (1, 1) is scaled to length 1: 1 / sqrt(2) is about 0.7071
  // on each axis. Move keeps (1, 1) for the same two directions.
  walk.AddCompositeBinding("2DVector").With("up", "<Keyboard>/upArrow").With("right", "<Keyboard>/rightArrow");
  walk.Enable();
  Send(KeyEvent("upArrow", true));
  Send(KeyEvent("rightArrow", true));
  Frame();
  EXPECT_NEAR(walk.ReadValue<Vec2>().x, 0.70710678f, 1e-6);
  EXPECT_NEAR(walk.ReadValue<Vec2>().y, 0.70710678f, 1e-6);
}

TEST_F(ActionTest, TheWheelScrollsWithItsSignForOneFrame) {
  Listening scroll(Action("Scroll"));
  // One notch counts as 120 and lasts for its own frame, after which the value drops to 0. Two
  // notches down in one frame add up to -240.
  Send(WheelEvent(1));
  Frame();
  EXPECT_EQ(scroll.Take(), Heard{"performed 120"});
  Frame();
  EXPECT_EQ(scroll.Take(), Heard{"performed 0"});
  Send(WheelEvent(-1));
  Send(WheelEvent(-1));
  Frame();
  EXPECT_EQ(scroll.Take(), Heard{"performed -240"});
}

TEST_F(ActionTest, MouseMovementIsSummedOverTheFrameWithUpPositive) {
  Listening look(Action("Look"));
  // The relative parts count, not the positions: x is 3 + 2 = 5, and y is -1 - 3 = -4, flipped to
  // 4.
  Send(MotionEvent(10, 10, 3, -1));
  Send(MotionEvent(12, 7, 2, -3));
  Frame();
  EXPECT_EQ(look.Take(), (Heard{"started 5,4", "performed 5,4"}));
  EXPECT_EQ(Action("Look").ReadValue<Vec2>(), Vec2(5, 4));
  // Movement does not persist: a frame without motion brings it back to zero, which cancels the
  // action.
  Frame();
  EXPECT_EQ(look.Take(), Heard{"cancelled"});
}

TEST_F(ActionTest, ThePointerPositionCountsFromTheBottomLeft) {
  SetInputScreenSize(800, 600);
  Listening aim(Action("Aim"));
  // Events count y from the top, so 50 on a screen 600 high becomes 600 - 50 = 550.
  Send(MotionEvent(100, 50, 0, 0));
  Frame();
  Send(MotionEvent(120, 50, 20, 0));
  Frame();
  // A position stays where it is, unlike movement, so a quiet frame reports neither a change nor a
  // cancel.
  Frame();
  EXPECT_EQ(aim.Take(), (Heard{"started 100,550", "performed 100,550", "performed 120,550"}));
}

struct StickCase {
  float raw;   // SDL's right stick x, -1..1
  float look;  // what the action reads
};

TEST_F(ActionTest, AControllerStickHasADeadZone) {
  // Dead zone 0.125 to 0.925: below reads as centred, above as full, linear between.
  const StickCase cases[] = {{0.1f, 0}, {0.525f, 0.5f}, {0.95f, 1}, {-1, -1}};
  for (const StickCase& c : cases) {
    Send(PadAxisEvent(3, PadAxis::RightX, c.raw));
    Frame();
    // For 0.525: (0.525 - 0.125) / (0.925 - 0.125) = 0.4 / 0.8 = 0.5.
    EXPECT_NEAR(Action("Look").ReadValue<Vec2>().x, c.look, 1e-3) << c.raw;
  }
  Send(PadAxisEvent(3, PadAxis::RightX, 0));
  Send(PadAxisEvent(3, PadAxis::RightY, 1));  // SDL's down is the game's -Y
  Frame();
  EXPECT_NEAR(Action("Look").ReadValue<Vec2>().y, -1, 1e-3);
}

TEST_F(ActionTest, AControllerPulledOutLetsGoOfItsControls) {
  Listening look(Action("Look"));
  Send(PadAxisEvent(5, PadAxis::RightX, 1));
  Frame();
  // No event centres the stick after this, so the removal itself has to bring its controls to
  // rest, or Look would stay at 1.
  Send(PadRemovedEvent(5));
  Frame();
  EXPECT_EQ(look.Take(), (Heard{"started 1,0", "performed 1,0", "cancelled"}));
  EXPECT_EQ(InputDevices::Get().gamepadCount(), 0);
}

TEST_F(ActionTest, DisabledActionsIgnoreTheirControls) {
  Listening use(Action("Action"));
  Action("Action").Disable();
  Send(KeyEvent("e", true));
  Frame();
  EXPECT_EQ(use.Take(), Heard{});
  EXPECT_EQ(Action("Action").phase(), InputActionPhase::Disabled);

  Action("Action").Enable();  // a key still held is seen at once
  Frame();
  EXPECT_EQ(use.Take(), (Heard{"started 1", "performed 1"}));

  actions->FindActionMap("Gameplay")->Disable();  // disabling a held action cancels it
  // The cancel arrives inside Disable, without waiting for a frame, and letting go of the key
  // afterwards must not add a second one.
  EXPECT_EQ(use.Take(), Heard{"cancelled"});
  EXPECT_FALSE(actions->FindActionMap("Gameplay")->enabled());
  Send(KeyEvent("e", false));
  Frame();
  EXPECT_EQ(use.Take(), Heard{});
}

TEST_F(ActionTest, ABindingMaskLeavesOnlyItsGroup) {
  const InputControlScheme* gamepad = actions->FindControlScheme("Gamepad");
  ASSERT_NE(gamepad, nullptr);
  // No controller has sent anything yet. The axis event below makes one known, and the same
  // question is then answered with true.
  EXPECT_FALSE(gamepad->SupportsDevices(InputDevices::Get()));
  EXPECT_TRUE(actions->FindControlScheme("Keyboard")->SupportsDevices(InputDevices::Get()));

  actions->SetBindingMask(gamepad->bindingGroup);  // no binding is in the Gamepad group
  Send(KeyEvent("w", true));
  Send(PadAxisEvent(1, PadAxis::RightX, 1));
  Frame();
  EXPECT_TRUE(gamepad->SupportsDevices(InputDevices::Get()));
  EXPECT_EQ(Action("Move").ReadValue<Vec2>(), Vec2(0, 0));
  EXPECT_FALSE(Action("Look").IsPressed());

  // Masked controls keep their state: w and the stick are still held, so both actions respond in
  // the next frame without new events. The stick's binding belongs to the Keyboard group.
  actions->SetBindingMask("Keyboard");
  Frame();
  EXPECT_EQ(Action("Move").ReadValue<Vec2>(), Vec2(0, 1));
  EXPECT_TRUE(Action("Look").IsPressed());
}

TEST_F(ActionTest, LosingFocusLetsGoOfEveryKey) {
  Listening run(Action("Run"));
  Send(KeyEvent("leftShift", true));
  Frame();
  // A key released while another window has the focus may send no event here, so losing focus has
  // to release it.
  Send(FocusLostEvent());
  Frame();
  EXPECT_EQ(run.Take(), (Heard{"started 1", "performed 1", "cancelled"}));
}

TEST_F(ActionTest, TypingIntoTheInterfaceDoesNotPlay) {
  Listening move(Action("Move"));
  Send(KeyEvent("w", true));
  Frame();
  // Text input also lets go of keys already held: w is dropped, giving the 0,0 report, and the new
  // e press does not reach the action.
  SetTextInputActive(true);
  Send(KeyEvent("e", true));
  Frame();
  EXPECT_EQ(move.Take(), (Heard{"performed 0,1", "performed 0,0"}));
  EXPECT_FALSE(Action("Action").IsPressed());
  SetTextInputActive(false);
  // The e key went down during typing, so it is released and pressed afresh to give the action a
  // new press.
  Send(KeyEvent("e", false));
  Send(KeyEvent("e", true));
  Frame();
  EXPECT_TRUE(Action("Action").IsPressed());
}

TEST_F(ActionTest, AListenerMayDestroyItsActionSet) {
  // Destroys the action set while one of its own callbacks is running. Dispatch has to survive
  // that and still reach the second set, which listens to the same key.
  Action("esc").performed.Add([this](const InputCallbackContext&) { actions.reset(); });
  auto other = GameActions();
  other->Enable();
  Listening otherEsc(*other->FindAction("esc"));
  Send(KeyEvent("escape", true));
  Frame();
  EXPECT_EQ(actions, nullptr);
  EXPECT_EQ(otherEsc.Take(), (Heard{"started 1", "performed 1"}));
}

TEST_F(ActionTest, AnUnknownControlIsReportedAndBindsNothing) {
  // Empties the log first, so that the count below covers these three bindings alone.
  TakeLogLines();
  InputAction& odd = actions->FindActionMap("Gameplay")->AddAction("Odd", InputActionType::Button);
  odd.AddBinding("<Keyboard>/nosuchkey").AddBinding("<Joystick>/trigger");
  odd.AddCompositeBinding("1DAxis").With("up", "<Keyboard>/w");
  EXPECT_EQ(TakeLogLines().size(), 3u);
  // w is a real key, so a composite that had bound it despite the report would show up as pressed.
  Send(KeyEvent("w", true));
  odd.Enable();
  Frame();
  EXPECT_FALSE(odd.IsPressed());
}

}  // namespace
}  // namespace fl::testing
