// Many labels on screen: the atlas grows instead of starting over, what was placed before keeps
// its place and its pixels, and labels compose only when they change.
#include <string>
#include <vector>

#include "platform/render/atlas.h"
#include "platform/render/font.h"
#include "platform/render/render_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_events.h"

namespace fl::test {
namespace {

class AtlasGrowthTest : public CanvasRenderTest {
 protected:
  Label& AddLabel(const std::string& text, Vec2 centre, Vec2 size, float fontSize) {
    Label& label = Place(*canvas, "Label", centre, size).AddComponent<Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.horizontalOverflow = HorizontalOverflow::Overflow;
    label.alignment = TextAnchor::MiddleCenter;
    label.color = {1, 1, 0, 1};
    return label;
  }
  // Yellow pixels along the middle line of the screen, where the first label's strokes cross.
  int InkOnMiddleLine() {
    int ink = 0;
    for (int x = 100; x < 220; ++x) {
      const Rgb p = Pixel(x, 90);
      if (p.r > 200 && p.g > 200 && p.b < 60) ++ink;
    }
    return ink;
  }
};

TEST_F(AtlasGrowthTest, FillingPastTheFirstSizeGrowsItAndKeepsEverythingInPlace) {
  Atlas& atlas = Atlas::Get();
  Label& first = AddLabel("ЖЖЖЖ", {960, 540}, {1500, 300}, 200);
  first.fontStyle = FontStyle::Bold;
  Draw();
  ASSERT_GT(InkOnMiddleLine(), 20);
  Label::Block before;
  ASSERT_TRUE(first.AtlasBlock(before));
  Glyph* glyph = Fonts::Get().GlyphFor(FontStyle::Normal, 40, U'Q');
  ASSERT_NE(glyph, nullptr);
  ASSERT_TRUE(Fonts::Get().InAtlas(*glyph));
  const int glyphX = glyph->atlasX, glyphY = glyph->atlasY;
  const int sizeBefore = atlas.size();
  const uint64_t epoch = atlas.epoch();

  // Wide lines of large type along the bottom: each takes a shelf of its own, far more than the
  // first size holds. They all draw at the bottom of the screen, away from the first label.
  int placed = 0;
  for (int i = 0; placed < 3 * sizeBefore; ++i) {
    AddLabel("Line " + std::to_string(i) + " fills the atlas", {960, 20}, {9000, 200}, 320);
    placed += 60;  // about the height in atlas pixels each of them takes
  }
  Draw();
  EXPECT_GT(atlas.size(), sizeBefore) << "the atlas grew";
  EXPECT_EQ(atlas.epoch(), epoch) << "it did not start over";
  EXPECT_EQ(glyph->atlasEpoch, atlas.epoch()) << "a glyph placed before is still placed";
  EXPECT_EQ(glyph->atlasX, glyphX);
  EXPECT_EQ(glyph->atlasY, glyphY);
  Label::Block after;
  ASSERT_TRUE(first.AtlasBlock(after));
  EXPECT_EQ(after.texel, before.texel) << "the first label kept its block";
  EXPECT_GT(InkOnMiddleLine(), 20) << "and its pixels came along into the larger texture";

  const uint64_t composed = Label::CompositionCount();
  Draw();
  Draw();
  EXPECT_EQ(Label::CompositionCount(), composed) << "frames where nothing changed compose nothing";
  first.text = "ЖЖЖ";
  Draw();
  EXPECT_EQ(Label::CompositionCount(), composed + 1) << "a changed text composes its own label only";
}

}  // namespace
}  // namespace fl::test
