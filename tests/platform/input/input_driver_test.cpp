/*
 * Checks PressAction and ReleaseAction against the action set that the fixture builds and enables.
 * Both functions answer with an error text that is empty on success, so the tests compare strings.
 * Effects are observed in two ways: a Listening collects the callbacks, and ReadValue shows what
 * is still held after a Frame().
 */
#include "platform/input/input_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "input_fixture.h"

namespace fl::testing {
namespace {

using DriverPressTest = InputWorld;

struct PressCase {
  const char* action;
  std::optional<float> x, y;
  std::string error;  // "" when it acts
};

TEST_F(DriverPressTest, APressTakesTheValuesItsActionTakes) {
  const float nan = std::nanf("");
  const PressCase cases[] = {
      {"Action", {}, {}, ""},
      {"Action", 1.0f, {}, ""},
      {"Action", 1.0f, 2.0f, "Action is a button: give no value, or one"},
      {"Move", 0.0f, 1.0f, ""},
      {"Move", 1.0f, {}, "Move takes two values (X Y)"},
      {"Look", 5.0f, 0.0f, ""},
      {"Scroll", 120.0f, {}, ""},
      {"Scroll", {}, {}, "Scroll takes one value (X)"},
      {"Aim", 10.0f, nan, "values must be finite numbers"},
      {"Gameplay/Jump", {}, {}, ""},
      {"Fly", {}, {}, "no action named Fly"},
  };
  for (const PressCase& c : cases) {
    EXPECT_EQ(PressAction(c.action, c.x, c.y), c.error) << c.action;
    // Runs after refused presses too, so a value held by one row is let go before the next row
    // presses the same action.
    ReleaseAction(c.action);
  }
  Action("Run").Disable();
  EXPECT_EQ(PressAction("Run", {}, {}), "Run is not enabled");
  EXPECT_EQ(ReleaseAction("Run"), "");
  EXPECT_EQ(ReleaseAction("Fly"), "no action named Fly");
}

TEST_F(DriverPressTest, AHeldValueStaysUntilReleased) {
  Listening move(Action("Move"));
  EXPECT_EQ(PressAction("Move", 0.0f, 1.0f), "");
  // Move is PassThrough, so a press is heard as performed with no started before it.
  EXPECT_EQ(move.Take(), Heard{"performed 0,1"});
  Frame();
  Frame();
  EXPECT_EQ(Action("Move").ReadValue<Vec2>(), Vec2(0, 1));
  EXPECT_EQ(ReleaseAction("Move"), "");
  EXPECT_EQ(move.Take(), Heard{"cancelled"});
  Frame();
  EXPECT_EQ(Action("Move").ReadValue<Vec2>(), Vec2(0, 0));
  EXPECT_EQ(move.Take(), Heard{});
}

TEST_F(DriverPressTest, EveryPressOfAButtonActs) {
  Listening use(Action("Action"));
  PressAction("Action", {}, {});
  PressAction("Action", {}, {});
  // The second press finds the button still down and lets go of it first; that is the cancelled in
  // the middle.
  EXPECT_EQ(use.Take(), (Heard{"started 1", "performed 1", "cancelled", "started 1", "performed 1"}));
  ReleaseAction("Action");
  EXPECT_EQ(use.Take(), Heard{"cancelled"});
}

TEST_F(DriverPressTest, MovementOfTheFrameLastsTheNextFrameOnly) {
  Listening look(Action("Look"));
  Listening scroll(Action("Scroll"));
  PressAction("Look", 5.0f, 0.0f);
  PressAction("Scroll", -120.0f, {});
  EXPECT_EQ(look.Take(), (Heard{"started 5,0", "performed 5,0"}));
  EXPECT_EQ(scroll.Take(), Heard{"performed -120"});
  Frame();
  EXPECT_EQ(Action("Look").ReadValue<Vec2>(), Vec2(5, 0));
  Frame();
  EXPECT_EQ(Action("Look").ReadValue<Vec2>(), Vec2(0, 0));
  EXPECT_EQ(look.Take(), Heard{"cancelled"});
  // Nobody called ReleaseAction. Scroll is PassThrough, so its return to zero is heard as
  // performed 0, where Look is cancelled.
  EXPECT_EQ(scroll.Take(), Heard{"performed 0"});
}

}  // namespace
}  // namespace fl::testing
