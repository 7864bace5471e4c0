// Rect transforms to canvas rectangles: anchors, pivot and scale, on screens of several shapes.
#include "platform/ui/shape_layout.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_fixture.h"

namespace fl::test {
namespace {

// Screen sizes are turned into a canvas scale, and anchors, pivots and scales into rectangles,
// which are compared with figures worked out by hand. Canvas coordinates start at the lower left,
// with y upward. Most layout tests set the screen size, edit a RectTransform and call RectOf,
// which lays the whole world out again, so a change needs no further step before it is read. The
// others look at the laid-out nodes or the triangles built from them.
TEST(CanvasScaleTest, TheShortSideIsAlwaysTheSame) {
  struct Case {
    int w, h;
    float scale;
    Vec2 canvas;
  };
  // The scale is the shorter side over 1080, and the canvas is the screen divided by it: 1024 x
  // 768 gives 768 / 1080 = 0.711, and 1024 / 0.711 = 1440 units across.
  const Case cases[] = {
      {1920, 1080, 1.0f, {1920, 1080}},          // the reference itself
      {1280, 720, 2.0f / 3, {1920, 1080}},       // 16:9 smaller
      {1024, 768, 768.0f / 1080, {1440, 1080}},  // 4:3: a narrower canvas
      {2560, 1080, 1.0f, {2560, 1080}},          // ultra-wide: wider canvas
      {720, 1280, 2.0f / 3, {1080, 1920}},       // a phone held upright: the width is the short side
      {1080, 2400, 1.0f, {1080, 2400}},          // a tall phone
      {3840, 2160, 2.0f, {1920, 1080}},          // 4K
      {1, 1, 1.0f / 1080, {1080, 1080}},         // a window squashed to nothing
  };
  for (const Case& c : cases) {
    const CanvasScale s = CanvasScaleFor(c.w, c.h);
    EXPECT_FLOAT_EQ(s.pixelsPerUnit, c.scale) << c.w << "x" << c.h;
    // Scales such as 768 / 1080 have no exact float value, so the sizes get a small tolerance.
    EXPECT_NEAR(s.size.x, c.canvas.x, 0.01) << c.w << "x" << c.h;
    EXPECT_NEAR(s.size.y, c.canvas.y, 0.01) << c.w << "x" << c.h;
  }
}

class LayoutTest : public UiTest {};

TEST_F(LayoutTest, AnchorsPivotAndScaleResolveToCanvasRectangles) {
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, size, scale;
    int screenW, screenH;
    CanvasRect expected;
  };
  // The size is the span between the anchors plus sizeDelta, and the pivot sits at the anchor plus
  // the position. Stretched with margins: 1920 - 100 = 1820 wide about 960, so 50 to 1870.
  // Top-left corner: the pivot is at (20, 1080 - 30), so the box hangs from 1050 down to 990.
  const Case cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {200, 100},
       {1, 1},
       1280,
       720,
       {{860, 490}, {1060, 590}}},
      {"top-left corner, pivot top-left",
       {0, 1},
       {0, 1},
       {0, 1},
       {20, -30},
       {300, 60},
       {1, 1},
       1280,
       720,
       {{20, 990}, {320, 1050}}},
      {"stretched with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-100, -50},
       {1, 1},
       1280,
       720,
       {{50, 25}, {1870, 1055}}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 80}, {1, 1}, 1280, 720, {{0, 10}, {1920, 90}}},
      {"scaled about its pivot",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {0, 0},
       {100, 100},
       {2, 0.5f},
       1280,
       720,
       {{960, 540}, {1160, 590}}},
      {"right edge on a 4:3 screen",
       {1, 0.5f},
       {1, 0.5f},
       {1, 0.5f},
       {-10, 0},
       {100, 100},
       {1, 1},
       1024,
       768,
       {{1330, 490}, {1430, 590}}},
      {"stretched on an ultra-wide screen",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {0, 0},
       {1, 1},
       2560,
       1080,
       {{0, 0}, {2560, 1080}}},
  };
  // One element serves all the cases, so each case must set every field it relies on, the scale
  // included, or the previous one's value would leak in.
  SceneObject& o = canvas->AddChild("Element");
  for (const Case& c : cases) {
    SetScreenSize(world, c.screenW, c.screenH);
    RectTransform& r = o.EnsureRect();
    r.anchorMin = c.anchorMin;
    r.anchorMax = c.anchorMax;
    r.pivot = c.pivot;
    r.anchoredPosition = c.position;
    r.sizeDelta = c.size;
    o.SetLocalScale({c.scale.x, c.scale.y, 1});
    const CanvasRect got = RectOf(o);
    EXPECT_NEAR(got.min.x, c.expected.min.x, 0.01) << c.what;
    EXPECT_NEAR(got.min.y, c.expected.min.y, 0.01) << c.what;
    EXPECT_NEAR(got.max.x, c.expected.max.x, 0.01) << c.what;
    EXPECT_NEAR(got.max.y, c.expected.max.y, 0.01) << c.what;
  }
}

TEST_F(LayoutTest, ChildrenLayOutInsideTheirParentAndFollowItsRotation) {
  SceneObject& parent = Element(*canvas, "Parent", {100, 0}, {400, 200});
  SceneObject& child = Element(parent, "Child", {0, 0}, {0, 0});
  RectTransform& r = child.EnsureRect();
  // With a sizeDelta of zero the child is exactly the span of its anchors: the right half of a
  // parent covering 860 to 1260, so 1060 to 1260.
  r.anchorMin = {0.5f, 0};
  r.anchorMax = {1, 1};
  CanvasRect got = RectOf(child);
  EXPECT_NEAR(got.min.x, 1060, 0.01);
  EXPECT_NEAR(got.max.x, 1260, 0.01);
  EXPECT_NEAR(got.min.y, 440, 0.01);
  EXPECT_NEAR(got.max.y, 640, 0.01);

  parent.SetLocalEulerAngles({0, 0, 90});  // a quarter turn to the left about its centre
  // The child reached 200 to the right of the parent's centre (1060, 540) and now reaches 200
  // above it. RectOf maps just two opposite corners, which gives the true bounds at quarter turns
  // but not at angles between them.
  got = RectOf(child);
  EXPECT_NEAR(got.min.x, 960, 0.01);
  EXPECT_NEAR(got.max.x, 1160, 0.01);
  EXPECT_NEAR(got.min.y, 540, 0.01);
  EXPECT_NEAR(got.max.y, 740, 0.01);
}

TEST_F(LayoutTest, ALayoutSurvivesAWindowSquashedToOnePixelAndBack) {
  SceneObject& bar = Element(*canvas, "Bar", {0, 0}, {0, 100});
  RectTransform& r = bar.EnsureRect();
  // Anchored along the top edge with the pivot there too, the bar spans the canvas width and hangs
  // 100 units down from 1080.
  r.anchorMin = {0, 1};
  r.anchorMax = {1, 1};
  r.pivot = {0.5f, 1};
  bar.AddComponent<Label>().text = "Balance";
  SetScreenSize(world, 1280, 720);
  const CanvasRect before = RectOf(bar);
  // Separate lists, so that no triangles or marks carry over from one screen size to the next.
  UiDrawList drawnBefore, squashed, drawnAfter;
  BuildUiDrawList(world, drawnBefore);
  SetScreenSize(world, 1, 1);
  // The layout has to run while the screen is one pixel, or the test would never pass through the
  // state it is about.
  BuildUiDrawList(world, squashed);
  SetScreenSize(world, 1280, 720);
  BuildUiDrawList(world, drawnAfter);
  const CanvasRect after = RectOf(bar);
  // Compared exactly: the rectangle is worked out anew from the same inputs, so even a rounding
  // difference would mean that something was left behind.
  EXPECT_EQ(before.min, after.min);
  EXPECT_EQ(before.max, after.max);
  EXPECT_NEAR(after.max.y, 1080, 0.01);
  EXPECT_TRUE(squashed.vertices.empty()) << "text too small to see is not drawn";
  ASSERT_EQ(drawnBefore.vertices.size(), drawnAfter.vertices.size());
  // Two empty lists would match as well, and the loop below would then check nothing.
  ASSERT_FALSE(drawnAfter.vertices.empty());
  for (size_t i = 0; i < drawnAfter.vertices.size(); ++i) {
    EXPECT_EQ(drawnBefore.vertices[i].position, drawnAfter.vertices[i].position) << "glyph corner " << i;
  }
}

// A panel built for a monitor that says where it goes on a tablet and on a phone held upright
// moves there as the window turns, and back, where a tween had left it, when it turns again.
TEST_F(LayoutTest, AShapedPanelFollowsTheScreenAsItTurns) {
  SceneObject& panel = Element(*canvas, "Panel", {300, 0}, {800, 400});
  ShapeLayout& shape = panel.AddComponent<ShapeLayout>();
  // The rect is a copy, so the edits below leave the panel itself as built, 300 units right of the
  // centre.
  ShapedRect narrow{panel.EnsureRect(), {1, 1, 1}};
  narrow.rect.anchoredPosition = {0, 0};
  // Starts from the narrow rect, so it keeps the centred position and the 800 x 400 size, and
  // changes anchors, pivot and scale.
  ShapedRect upright{narrow.rect, {1.5f, 1.5f, 1}};
  upright.rect.anchorMin = upright.rect.anchorMax = upright.rect.pivot = {0.5f, 1};
  shape.narrow = narrow;
  shape.upright = upright;
  struct Case {
    const char* what;
    int w, h;
    CanvasRect expected;
  };
  // Upright, the canvas is 1080 x 1920 and the panel 1200 x 600 after scaling, hung from (540,
  // 1920): it runs from -60 to 1140, 60 units past each side. The order of the cases matters, as
  // the last checks the return from the upright shape to the built one.
  const Case cases[] = {
      {"a monitor: as built", 1920, 1080, {{860, 340}, {1660, 740}}},
      {"a 4:3 tablet: in the middle", 2048, 1536, {{320, 340}, {1120, 740}}},
      {"a phone held upright: from the top, larger", 720, 1280, {{-60, 1320}, {1140, 1920}}},
      {"a 21:9 monitor: as built again", 2560, 1080, {{1180, 340}, {1980, 740}}},
  };
  for (const Case& c : cases) {
    SetScreenSize(world, c.w, c.h);
    const CanvasRect got = RectOf(panel);
    EXPECT_NEAR(got.min.x, c.expected.min.x, 0.01) << c.what;
    EXPECT_NEAR(got.min.y, c.expected.min.y, 0.01) << c.what;
    EXPECT_NEAR(got.max.x, c.expected.max.x, 0.01) << c.what;
    EXPECT_NEAR(got.max.y, c.expected.max.y, 0.01) << c.what;
  }
  // Moved on the monitor (a tween), it comes back to where it was moved to.
  panel.EnsureRect().anchoredPosition = {100, 50};
  SetScreenSize(world, 720, 1280);
  // Called for the layout it runs, not for its result: the panel has to be laid out upright before
  // the screen turns back.
  RectOf(panel);
  SetScreenSize(world, 1920, 1080);
  RectOf(panel);
  // The transform's own fields must come back, not just the rectangle on the canvas, since a tween
  // would go on from them.
  EXPECT_EQ(panel.EnsureRect().anchoredPosition, Vec2(100, 50));
  EXPECT_EQ(panel.localScale(), Vec3(1, 1, 1));
}

TEST_F(LayoutTest, CanvasesDrawInSortOrderAndInactiveObjectsAreLeftOut) {
  SceneObject& top = world.CreateObject("Top");
  top.AddComponent<Canvas>().sortOrder = 5;
  // Added before the panel on the lower canvas, so the order found below cannot come from the
  // order of creation.
  SceneObject& onTop = Panel(top, "OnTop", {0, 0}, {10, 10});
  SceneObject& below = Panel(*canvas, "Below", {0, 0}, {10, 10});
  SceneObject& hidden = Panel(*canvas, "Hidden", {0, 0}, {10, 10});
  hidden.SetActive(false);
  const UiFrame frame = LayOutUi(world);
  const UiNode* a = frame.Find(&below);
  const UiNode* b = frame.Find(&onTop);
  ASSERT_TRUE(a && b);
  // The pointers lead into the same frame's nodes, so the lower address is the node drawn earlier;
  // nodes from two frames could not be compared this way.
  EXPECT_LT(a, b) << "the canvas with the higher sort order comes later, on top";
  EXPECT_EQ(frame.Find(&hidden), nullptr);
}

}  // namespace
}  // namespace fl::test
