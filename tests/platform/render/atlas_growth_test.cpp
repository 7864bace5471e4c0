// Many labels on screen: the glyph atlas opens more pages instead of starting over, what was placed
// before keeps its place and its pixels, labels compose only when they change, and however much
// text comes and goes the atlas stays within its pages, letting go of those nothing draws from.
#include <string>
#include <vector>

#include "platform/render/font.h"
#include "platform/render/glyph_atlas.h"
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
  Label& AddFirst() {
    Label& first = AddLabel("ЖЖЖЖ", {960, 540}, {1500, 300}, 200);
    first.fontStyle = FontStyle::Bold;
    return first;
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
  // Labels of large type along the bottom of the screen, away from the first label, each of its
  // own text, drawn ten at a time until the atlas has `pages` pages.
  std::vector<Label*> FillBottom(int pages, const std::string& tag) {
    std::vector<Label*> made;
    while (GlyphAtlas::Get().pageCount() < pages && made.size() < 1000) {
      for (int i = 0; i < 10; ++i) made.push_back(&AddBottomLine(tag + std::to_string(made.size())));
      Draw();
    }
    return made;
  }
  Label& AddBottomLine(const std::string& tag) { return AddLabel(tag + " ЖЖЖЖЖЖ", {960, 20}, {9000, 200}, 280); }
};

TEST_F(AtlasGrowthTest, FillingPastOnePageOpensAnotherAndKeepsEverythingInPlace) {
  GlyphAtlas& atlas = GlyphAtlas::Get();
  Label& first = AddFirst();
  Draw();
  ASSERT_GT(InkOnMiddleLine(), 20);
  Label::Block before;
  ASSERT_TRUE(first.AtlasBlock(before));
  Glyph* glyph = Fonts::Get().GlyphFor(FontStyle::Normal, 40, U'Q');
  ASSERT_NE(glyph, nullptr);
  ASSERT_TRUE(Fonts::Get().InAtlas(*glyph));
  const GlyphSlot glyphSlot = glyph->slot;
  const int pagesBefore = atlas.pageCount();
  const uint64_t epoch = atlas.epoch();

  // Each of them a block of its own, more than one page holds.
  FillBottom(pagesBefore + 1, "Line ");
  EXPECT_GT(atlas.pageCount(), pagesBefore) << "the atlas opened another page";
  EXPECT_EQ(atlas.epoch(), epoch) << "it did not start over";
  EXPECT_TRUE(atlas.Holds(glyphSlot)) << "a glyph placed before is still placed";
  EXPECT_EQ(glyph->slot.x, glyphSlot.x);
  EXPECT_EQ(glyph->slot.y, glyphSlot.y);
  Label::Block after;
  ASSERT_TRUE(first.AtlasBlock(after));
  EXPECT_EQ(after.texel, before.texel) << "the first label kept its block";
  EXPECT_EQ(after.page, before.page);
  EXPECT_GT(InkOnMiddleLine(), 20) << "and its pixels stayed";

  const uint64_t composed = Label::CompositionCount();
  Draw();
  Draw();
  EXPECT_EQ(Label::CompositionCount(), composed) << "frames where nothing changed compose nothing";
  first.text = "ЖЖЖ";
  Draw();
  EXPECT_EQ(Label::CompositionCount(), composed + 1) << "a changed text composes its own label only";
}

// Alerts, chat lines and counters come and go all through play: their blocks are given back, and
// pages that nothing holds are taken again, so the atlas never outgrows its pages nor starts over.
TEST_F(AtlasGrowthTest, TextThatComesAndGoesStaysWithinThePages) {
  GlyphAtlas& atlas = GlyphAtlas::Get();
  AddFirst();
  Draw();
  const uint64_t epoch = atlas.epoch();
  // A round's worth of lines is more than a page holds; twelve rounds, more than all pages.
  const size_t perRound = FillBottom(2, "Measure ").size();
  std::vector<Label*> shown;
  for (int round = 0; round < 12; ++round) {
    for (Label* label : shown) world.Destroy(label->object());
    shown.clear();
    for (size_t i = 0; i < perRound; ++i)
      shown.push_back(&AddBottomLine("Round " + std::to_string(round) + " line " + std::to_string(i)));
    Draw();
    ASSERT_LE(atlas.pageCount(), GlyphAtlas::kMostPages);
  }
  EXPECT_EQ(atlas.epoch(), epoch) << "text given back made room: nothing started over";
  EXPECT_LE(atlas.Bytes(), size_t{GlyphAtlas::kMostPages} * GlyphAtlas::kPageSize * GlyphAtlas::kPageSize)
      << "one byte a texel";
  EXPECT_GT(InkOnMiddleLine(), 20) << "the label that stayed still draws";
}

// A page nothing has drawn from for a while goes; a label on it that shows again composes anew and
// looks exactly as it did.
TEST_F(AtlasGrowthTest, AnIdlePageIsLetGoAndItsLabelsDrawTheSameAfterwards) {
  GlyphAtlas& atlas = GlyphAtlas::Get();
  AddFirst();
  Draw();
  const std::vector<Label*> lines = FillBottom(2, "Line ");
  Label::Block block;
  ASSERT_FALSE(lines.empty());
  ASSERT_TRUE(lines.back()->AtlasBlock(block));
  ASSERT_EQ(block.page, 1) << "the last line went onto the second page";
  const ImageData shownBefore = display.ReadFrame();

  for (Label* line : lines) line->object().SetActive(false);
  for (uint64_t i = 0; i <= GlyphAtlas::kIdleFrames; ++i) Draw();
  EXPECT_EQ(atlas.pageCount(), 1) << "the page nothing drew from was let go";

  for (Label* line : lines) line->object().SetActive(true);
  Draw();
  EXPECT_EQ(display.ReadFrame().rgba, shownBefore.rgba) << "the lines composed again look the same";
  EXPECT_GT(InkOnMiddleLine(), 20);
}

}  // namespace
}  // namespace fl::test
