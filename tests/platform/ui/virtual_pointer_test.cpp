// The virtual pointer: a stick moves the mouse's pointer from the middle of the canvas, a button
// presses it (and holds it while held), and the cursor is drawn while its device is in use.
#include <algorithm>

#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/virtual_pointer.h"

namespace fl::test {
namespace {

// Drives the virtual pointer through a made-up device and checks what a button on the canvas hears
// from it. The fixture's world asks the device for its state through a callback, so a test changes
// the device's fields and then runs frames to let the change take effect. The pointer must be
// switched on first, and it starts from this point, the middle of the canvas in canvas units.
// PointerProbe counts the events that arrive, and the last test looks for the cursor in the draw
// list.
const Vec2 kScreenMiddle{960, 540};

class VirtualPointerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The button's centre is 200 units right of the middle and it is 100 wide, so it covers x from
    // 1110 to 1210 and the pointer starts outside it.
    probe = &Panel(*canvas, "Button", {200, 0}, {100, 100}).AddComponent<PointerProbe>();
    // The callback reads the member each time it is called, so later changes to the device need no
    // new source.
    SetVirtualPointerSource(world, [this] { return device; });
    device.inUse = true;
  }
  // Full tilt to the right until the pointer is over the button, 200 units from the middle.
  void TiltOntoTheButton() {
    device.stick = {1, 0};
    // The frame limit ends the loop if the pointer never moves; the tests then fail on their
    // checks instead of hanging.
    for (int i = 0; i < 60 && VirtualPointerPosition(world).x < kScreenMiddle.x + 200; ++i) Frame();
    // The stick goes back to rest, or the frames run afterwards would carry the pointer off the
    // button.
    device.stick = {0, 0};
  }
  // The button stays in this state after the call returns, until the next Hold or a direct change.
  void Hold(bool pressed, int frames = 1) {
    device.pressed = pressed;
    for (int i = 0; i < frames; ++i) Frame();
  }

  VirtualPointerInput device;
  PointerProbe* probe = nullptr;
};

TEST_F(VirtualPointerTest, MovesFromTheMiddleAndClicksWhatIsUnderIt) {
  SetVirtualPointerOn(world, true);
  Frame();
  EXPECT_EQ(VirtualPointerPosition(world), kScreenMiddle);
  TiltOntoTheButton();
  EXPECT_NEAR(VirtualPointerPosition(world).y, kScreenMiddle.y, 1e-3);
  // The loop stops at the first frame at or past 1160, so the overshoot is less than one frame's
  // travel, speed / 60. The 0.01 allows for float rounding.
  EXPECT_LT(VirtualPointerPosition(world).x, kScreenMiddle.x + 200 + kVirtualPointerSpeed / 60 + 0.01f);
  EXPECT_EQ(probe->enters, 1) << "the button is hovered as by the mouse";
  Hold(true, 10);
  EXPECT_EQ(probe->downs, 1);
  EXPECT_EQ(probe->ups, 0) << "a held button holds the press";
  Hold(false);
  EXPECT_EQ(probe->ups, 1);
  EXPECT_EQ(probe->clicks, 1);
}

TEST_F(VirtualPointerTest, APressHeldAsItSwitchesOnIsLetGoFirst) {
  SetVirtualPointerOn(world, true);
  TiltOntoTheButton();
  SetVirtualPointerOn(world, false);
  // Set while the pointer is off, so the button is already down at the moment it switches on. Set
  // afterwards, it would be an ordinary new press.
  device.pressed = true;
  SetVirtualPointerOn(world, true);
  Frame();
  TiltOntoTheButton();
  Hold(true, 3);
  EXPECT_EQ(probe->downs, 0);
  // Letting go and pressing again is what makes a press count.
  Hold(false);
  Hold(true);
  EXPECT_EQ(probe->downs, 1);
  SetVirtualPointerOn(world, false);
  // The device still reports the button as held, so the release comes from switching off and is
  // heard once this frame has run.
  Frame();
  EXPECT_EQ(probe->ups, 1) << "switched off, it lets go of its press";
}

TEST_F(VirtualPointerTest, StaysPutAndHiddenWhileItsDeviceIsNotInUse) {
  SetVirtualPointerOn(world, true);
  Frame();
  device.inUse = false;
  // Stick and button are both active, so only inUse can be what holds the pointer still.
  device.stick = {1, 1};
  Hold(true, 5);
  EXPECT_EQ(VirtualPointerPosition(world), kScreenMiddle);
  EXPECT_FALSE(VirtualPointerShown(world));
  EXPECT_EQ(probe->downs, 0);
}

TEST_F(VirtualPointerTest, ItsCursorIsDrawnOnTopWhileShown) {
  UiDrawList hidden, shown;
  BuildUiDrawList(world, hidden);
  SetVirtualPointerOn(world, true);
  Frame();
  ASSERT_TRUE(VirtualPointerShown(world));
  BuildUiDrawList(world, shown);
  ASSERT_GT(shown.vertices.size(), hidden.vertices.size());
  // The cursor is drawn last, so its vertices follow those of the scene without it. With 4
  // vertices in the first list, the search starts at index 4.
  const auto cursor = shown.vertices.begin() + static_cast<long>(hidden.vertices.size());
  const auto tip =
      std::find_if(cursor, shown.vertices.end(), [](const UiVertex& v) { return v.position == kScreenMiddle; });
  EXPECT_NE(tip, shown.vertices.end()) << "the arrow's tip is on the pointer";
  SetVirtualPointerOn(world, false);
  UiDrawList off;
  BuildUiDrawList(world, off);
  EXPECT_EQ(off.vertices.size(), hidden.vertices.size());
}

}  // namespace
}  // namespace fl::test
