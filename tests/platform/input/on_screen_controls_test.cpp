/*
 * Moves the on-screen stick and touch field by both routes open to them: pointer calls made
 * straight on the components, and the driver functions DriverStick and DriverDrag. The stick's
 * reading follows a pointer call at once, while the field's TouchDist changes only when a frame
 * runs. The pixel scale is static and survives a test, so SetUp puts it back to 1 each time.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"
#include "platform/input/fixed_touch_field.h"
#include "platform/input/input_driver.h"
#include "platform/input/input_system.h"
#include "platform/input/joystick.h"

namespace fl::testing {
namespace {

// Tests pass a different pointer number to play a second finger.
PointerEvent At(float x, float y, int pointer = 1) { return PointerEvent{{x, y}, {0, 0}, pointer}; }

// A stick 200 units wide with a knob, and a look field, as the controls overlay has them.
class OnScreenControls : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLogEcho(false);
    ResetInput();
    FixedTouchField::SetPixelsPerCanvasUnit(1);
    world.Build([&] {
      SceneObject& pad = world.CreateObject("Joystick");
      pad.EnsureRect().sizeDelta = {200, 200};
      SceneObject& knob = pad.AddChild("Knob");
      // The rest position is off the origin, which shows that deflection is added to it: a drag of
      // 50 puts the knob at x = 53, not 50.
      knob.EnsureRect().anchoredPosition = {3, 4};
      stick = &pad.AddComponent<Joystick>();
      field = &world.CreateObject("TouchField").AddComponent<FixedTouchField>();
    });
  }
  void TearDown() override { ResetInput(); }

  void Frame() { world.Frame(1.0 / 60); }
  Vec2 Stick() const { return {stick->Horizontal(), stick->Vertical()}; }
  Vec2 Knob() const { return stick->knob->rect()->anchoredPosition; }

  World world;
  Joystick* stick = nullptr;
  FixedTouchField* field = nullptr;
};

struct Deflection {
  Vec2 drag;  // from the press point, canvas units
  Vec2 stick;
};

TEST_F(OnScreenControls, DraggingDeflectsTheStickWithinTheUnitCircle) {
  EXPECT_TRUE(stick->TakesPointer());
  // Half the 200-unit width is full deflection, so a drag of 50 reads 0.5. Longer drags keep their
  // direction and are cut to length 1: (300, 400) is 500 long and reads (0.6, 0.8). The last one
  // is 99 long, just inside the circle, and is not cut.
  const Deflection cases[] = {
      {{50, 0}, {0.5f, 0}}, {{0, -100}, {0, -1}}, {{300, 400}, {0.6f, 0.8f}}, {{-70, 70}, {-0.7f, 0.7f}}};
  for (const Deflection& d : cases) {
    stick->OnPointerDown(At(500, 300));
    stick->OnDrag(At(500 + d.drag.x, 300 + d.drag.y));
    EXPECT_NEAR(stick->Horizontal(), d.stick.x, 1e-5) << d.drag.x << "," << d.drag.y;
    EXPECT_NEAR(stick->Vertical(), d.stick.y, 1e-5) << d.drag.x << "," << d.drag.y;
    stick->OnPointerUp(At(500 + d.drag.x, 300 + d.drag.y));
    EXPECT_EQ(Stick(), Vec2(0, 0));
  }
}

TEST_F(OnScreenControls, TheKnobFollowsAndOtherFingersAreIgnored) {
  EXPECT_EQ(stick->knob, stick->object().children()[0].get());
  stick->OnPointerDown(At(100, 100, 1));
  stick->OnDrag(At(150, 100, 1));
  // Finger 1 still holds the stick, so the press, drag and release of finger 2 must all leave it
  // alone.
  stick->OnPointerDown(At(900, 900, 2));
  stick->OnDrag(At(900, 0, 2));
  stick->OnPointerUp(At(900, 0, 2));
  Frame();
  EXPECT_EQ(Stick(), Vec2(0.5f, 0));
  EXPECT_EQ(Knob(), Vec2(53, 4));

  stick->object().SetActive(false);  // hidden mid-drag: it never hears the finger go up
  stick->object().SetActive(true);
  Frame();
  EXPECT_EQ(Stick(), Vec2(0, 0));
  EXPECT_EQ(Knob(), Vec2(3, 4));
}

TEST_F(OnScreenControls, TheDeadZoneReadsAsCentred) {
  stick->deadZone = 0.2f;
  stick->OnPointerDown(At(0, 0));
  stick->OnDrag(At(15, 0));
  EXPECT_EQ(Stick(), Vec2(0, 0));
  // Past the dead zone the reading is the plain deflection, 25 / 100, and is not rescaled to start
  // from zero at the zone's edge.
  stick->OnDrag(At(25, 0));
  EXPECT_NEAR(stick->Horizontal(), 0.25f, 1e-6);
}

TEST_F(OnScreenControls, TheDriverHoldsTheStickUntilItLetsGo) {
  DriverStick(0.25f, -3);
  Frame();
  Frame();
  // The driver's values are limited per axis, not to the unit circle: -3 becomes -1 while x keeps
  // its 0.25.
  EXPECT_EQ(Stick(), Vec2(0.25f, -1));
  EXPECT_EQ(Knob(), Vec2(3 + 25, 4 - 100));
  // Zero on both axes is how the driver lets go; the pointer can then take the stick without a
  // frame in between.
  DriverStick(0, 0);
  stick->OnPointerDown(At(0, 0));
  stick->OnDrag(At(0, 50));
  EXPECT_EQ(Stick(), Vec2(0, 0.5f));
}

TEST_F(OnScreenControls, TheTouchFieldReportsTheMovementOfEachFrameWhileHeld) {
  EXPECT_TRUE(field->TakesPointer());
  field->OnPointerDown(At(10, 10));
  field->OnDrag(At(14, 10));
  field->OnDrag(At(20, 13));
  field->OnDrag(At(20, 13, 2));  // another finger
  Frame();
  // Drags within one frame add up: 4 + 6 across and 0 + 3 up, with the other finger left out.
  EXPECT_EQ(field->TouchDist(), Vec2(10, 3));
  EXPECT_TRUE(field->Pressed());
  Frame();
  EXPECT_EQ(field->TouchDist(), Vec2(0, 0));
  EXPECT_TRUE(field->Pressed());
  field->OnDrag(At(18, 13));
  field->OnPointerUp(At(18, 10));
  Frame();
  // The release position counts as movement too: the drag gives -2 in x and the release gives -3
  // in y, reported although the field is no longer pressed.
  EXPECT_EQ(field->TouchDist(), Vec2(-2, -3));
  EXPECT_FALSE(field->Pressed());
  Frame();
  EXPECT_EQ(field->TouchDist(), Vec2(0, 0));
}

TEST_F(OnScreenControls, TheTouchFieldCountsScreenPixels) {
  FixedTouchField::SetPixelsPerCanvasUnit(0.5f);  // a 960-pixel-wide window
  field->OnPointerDown(At(0, 0));
  field->OnDrag(At(40, -20));
  Frame();
  // Canvas distance times the scale: 40 * 0.5 = 20 and -20 * 0.5 = -10.
  EXPECT_EQ(field->TouchDist(), Vec2(20, -10));
}

TEST_F(OnScreenControls, ADriverDragIsReportedInTheNextFrameOnly) {
  DriverDrag(5, -3);
  DriverDrag(1, 1);
  EXPECT_EQ(field->TouchDist(), Vec2(0, 0));
  Frame();
  // Both driver drags came before the frame, so they are summed: 5 + 1 and -3 + 1. The field also
  // reads as pressed for that one frame.
  EXPECT_EQ(field->TouchDist(), Vec2(6, -2));
  EXPECT_TRUE(field->Pressed());
  Frame();
  EXPECT_EQ(field->TouchDist(), Vec2(0, 0));
  EXPECT_FALSE(field->Pressed());
}

TEST_F(OnScreenControls, ReadingsAreFieldsByNameButNotSettable) {
  DriverStick(0.5f, 0);
  DriverDrag(2, 0);
  Frame();
  const FieldInfo* horizontal = FindClass("Joystick")->FindField("Horizontal");
  const FieldInfo* drag = FindClass("FixedTouchField")->FindField("TouchDist");
  ASSERT_TRUE(horizontal && drag);
  EXPECT_EQ(horizontal->get(*stick), Value(0.5));
  EXPECT_EQ(drag->get(*field), Value::array({2.0, 0.0}));
  // The setter answers with an error text, so a non-empty string means the write was refused.
  EXPECT_NE(horizontal->set(*stick, 1), "");
  EXPECT_NE(drag->set(*field, Value::array({1, 1})), "");
}

}  // namespace
}  // namespace fl::testing
