// Where the builder puts a line built wider than a phone once the screen is held upright: across the
// phone's width with the same margin on both sides, whatever its pivot, with what an earlier
// upright call moved kept; and back as built on a monitor.
#include "kit/builder.h"
#include "platform/ui/ui_fixture.h"

namespace fl::test {
namespace {

class ShapedBuilder : public UiTest {};

TEST_F(ShapedBuilder, ALineWiderThanAPhoneSpansItUprightAndComesBack) {
  struct Case {
    const char* what;
    float pivotX;
  };
  const Case cases[] = {{"pivot at its middle", 0.5f}, {"pivot at its left", 0}, {"pivot at its right", 1}};
  for (const Case& c : cases) {
    Ui line = Ui(*canvas).Child(c.what).Anchor(0.5f, 1).Pivot(c.pivotX, 1).At(0, -100).Size(1200, 60);
    line.Upright([](Ui& u) { u.At(0, -300); }).UprightAcross(40);
    SCOPED_TRACE(c.what);
    SetScreenSize(world, 720, 1280);  // a canvas of 1080 x 1920
    const CanvasRect upright = RectOf(line.object());
    EXPECT_NEAR(upright.min.x, 40, 0.01);
    EXPECT_NEAR(upright.max.x, 1040, 0.01);
    EXPECT_NEAR(upright.max.y, 1920 - 300, 0.01) << "the earlier upright call is kept";
    SetScreenSize(world, 1920, 1080);
    const CanvasRect wide = RectOf(line.object());
    EXPECT_NEAR(wide.max.x - wide.min.x, 1200, 0.01);
    EXPECT_NEAR(wide.max.y, 1080 - 100, 0.01);
  }
}

}  // namespace
}  // namespace fl::test
