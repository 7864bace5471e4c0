// The interface over the scene: a panel's fill, a label's ink, clipping and atlas sprites, at
// the pixels they should cover.
#include <cstdlib>

#include "platform/render/render_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_events.h"

namespace fl::test {
namespace {

// Elements are built on a canvas of 1920 x 1080 units, drawn, and judged by colours read from a
// 320 x 180 picture, so one pixel spans 6 units. A test sets components directly and calls Draw
// before it reads, and again after a change it wants to see. Picture rows count downward and
// canvas heights upward, but the elements here are centred at height 540, so their rows come out
// the same either way.
class UiRenderTest : public CanvasRenderTest {};

TEST_F(UiRenderTest, APanelsFillAndALabelsInkLandWhereTheyBelong) {
  Panel(*canvas, "Panel", {960, 540}, {960, 540}, {0, 0, 1, 1});
  SceneObject& text = canvas->AddChild("Text");
  RectTransform& r = text.EnsureRect();
  r.anchorMin = r.anchorMax = {0, 0};
  r.anchoredPosition = {960, 540};
  r.sizeDelta = {1500, 300};
  Label& label = text.AddComponent<Label>();
  label.text = "ЖЖЖЖ";
  label.fontSize = 200;
  label.fontStyle = FontStyle::Bold;
  label.alignment = TextAnchor::MiddleCenter;
  label.color = {1, 1, 0, 1};
  Draw();
  const Rgb fill = Pixel(82, 47);  // inside the panel's top-left corner, away from the text
  EXPECT_LT(fill.r, 10);
  EXPECT_GT(fill.b, 245);
  EXPECT_LT(Pixel(40, 20).b, 30) << "outside the panel the camera-less scene is dark";
  int ink = 0;
  for (int x = 100; x < 220; ++x) {
    const Rgb p = Pixel(x, 90);
    // Low blue tells ink from the panel behind it; high red and green leave out strokes' edges
    // blended with that blue.
    if (p.r > 200 && p.g > 200 && p.b < 60) ++ink;
  }
  EXPECT_GT(ink, 20) << "yellow strokes of the letters cross the middle line";
}

// Best fit on a wrapping label: a word wider than the box shrinks instead of breaking, and two
// words wrap between them; either way no ink lands outside the box.
TEST_F(UiRenderTest, FittedTextKeepsItsInkInsideItsBox) {
  struct Case {
    const char* text;
    Vec2 size;  // canvas units; the screen shows a sixth
    bool oneLine;
  };
  const Case cases[] = {{"Инструменты", {600, 240}, true},
                        {"Сохранить позицию", {540, 300}, false},
                        {"$ 1\u00A0000\u00A0000\u00A0000,00", {900, 180}, true}};
  for (const Case& c : cases) {
    SceneObject& text = canvas->AddChild(c.text);
    RectTransform& r = text.EnsureRect();
    r.anchorMin = r.anchorMax = {0, 0};
    r.anchoredPosition = {960, 540};
    r.sizeDelta = c.size;
    Label& label = text.AddComponent<Label>();
    label.text = c.text;
    label.fontSize = 200;
    label.fontStyle = FontStyle::Bold;
    label.alignment = TextAnchor::MiddleCenter;
    label.color = {1, 1, 0, 1};
    label.bestFit = true;
    Draw();
    // Units become pixels: a box 600 wide runs from (960 - 300) / 6 = 110 to 210.
    const float left = (960 - c.size.x / 2) / 6, right = (960 + c.size.x / 2) / 6;
    const float top = (540 - c.size.y / 2) / 6, bottom = (540 + c.size.y / 2) / 6;
    const ImageData frame = display.ReadFrame();
    // The loops below index the bytes directly, so a smaller frame would be read past its end.
    ASSERT_EQ(frame.rgba.size(), size_t{320} * 180 * 4);
    int inside = 0, outside = 0, bands = 0;
    bool inkAbove = false;
    for (int y = 0; y < 180; ++y) {
      bool inkHere = false;
      for (int x = 0; x < 320; ++x) {
        const uint8_t* p = &frame.rgba[(static_cast<size_t>(y) * 320 + static_cast<size_t>(x)) * 4];
        if (p[0] < 60 || p[1] < 60) continue;  // no yellow ink here
        // Pixels that only touch the border count as inside: for a box from 110 to 210, columns
        // 109 to 210 pass.
        const bool in = x + 1 >= left && x <= right && y + 1 >= top && y <= bottom;
        ++(in ? inside : outside);
        inkHere = true;
      }
      // A band is an unbroken run of rows with ink, counted at its first row; two lines with a gap
      // between them give 2.
      if (inkHere && !inkAbove) ++bands;
      inkAbove = inkHere;
    }
    EXPECT_GT(inside, 20) << c.text;
    EXPECT_EQ(outside, 0) << c.text;
    if (c.oneLine) {
      EXPECT_EQ(bands, 1) << c.text << ": one line, not a word broken in two";
    }
    // The cases share the canvas, so text left from one would count as ink outside the next one's
    // box.
    world.DestroyImmediate(text);
  }
}

// Opaque panels are drawn without blending, see-through ones over them blend, in drawing order.
TEST_F(UiRenderTest, SeeThroughPanelsBlendOverOpaqueOnesAndOpaqueOnesHideWhatIsUnder) {
  Panel(*canvas, "Blue", {960, 540}, {1920, 1080}, {0, 0, 1, 1});
  Panel(*canvas, "Red", {600, 540}, {600, 600}, {1, 0, 0, 0.5f});
  Panel(*canvas, "Green", {1320, 540}, {600, 600}, {0, 1, 0, 1});
  Panel(*canvas, "Veil", {1320, 540}, {300, 300}, {1, 1, 1, 0.25f});
  Draw();
  const auto near = [](const Rgb& p, const Rgb& want) {
    return std::abs(p.r - want.r) <= 1 && std::abs(p.g - want.g) <= 1 && std::abs(p.b - want.b) <= 1;
  };
  EXPECT_TRUE(near(Pixel(20, 20), {0, 0, 255})) << "the opaque blue alone";
  // Half of 255 is 127.5, which may round either way, hence the tolerance of 1 in near.
  EXPECT_TRUE(near(Pixel(100, 90), {128, 0, 127})) << "half red over the blue";
  // The veil covers rows 65 to 115, so row 60 shows the green without it.
  EXPECT_TRUE(near(Pixel(200, 60), {0, 255, 0})) << "the green hides the blue under it";
  EXPECT_TRUE(near(Pixel(220, 90), {64, 255, 64})) << "a quarter white over the green";
}

TEST_F(UiRenderTest, ScrollViewsClipTheirContent) {
  SceneObject& view = Panel(*canvas, "View", {960, 540}, {600, 300}, {0, 0, 0, 0});
  view.AddComponent<RectMask>();
  SceneObject& big = view.AddChild("Big");
  // Unclipped, this would cover columns 10 to 310 and rows 7 to 173, so both dark points below
  // would be green.
  big.EnsureRect().sizeDelta = {1800, 1000};
  big.AddComponent<Image>().color = {0, 1, 0, 1};
  Draw();
  EXPECT_GT(Pixel(160, 90).g, 245);
  EXPECT_LT(Pixel(160, 20).g, 30) << "above the view the green is cut off";
  EXPECT_LT(Pixel(20, 90).g, 30);
}

TEST_F(UiRenderTest, SpritesShowTheirPictureInTheirColour) {
  ImageData picture{16, 2, {}};  // red left half, green right half
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool left = x < 8;
      picture.rgba.insert(picture.rgba.end(), {uint8_t(left ? 255 : 0), uint8_t(left ? 0 : 255), 0, 255});
    }
  }
  Image& image = *Panel(*canvas, "Flag", {960, 540}, {1200, 600}, {1, 1, 1, 1}).GetComponent<Image>();
  image.sprite = Sprite::Register("Flag", picture);
  Draw();
  // The flag spans columns 60 to 260 and changes colour at 160; both points lie 40 pixels from
  // that seam, clear of any smoothing across it.
  const Rgb left = Pixel(120, 90), right = Pixel(200, 90);
  EXPECT_GT(left.r, 240);
  EXPECT_LT(left.g, 15);
  EXPECT_GT(right.g, 240);
  EXPECT_LT(right.r, 15);
  image.color = {0.5f, 0.5f, 0.5f, 1};
  Draw();
  EXPECT_NEAR(Pixel(120, 90).r, 128, 3);
}

}  // namespace
}  // namespace fl::test
