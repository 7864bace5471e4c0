// Labels: lines wrap at spaces inside their box, both alphabets come from the font, and text the
// font cannot show turns into a visible replacement, never a crash.
#include "platform/render/font.h"
#include "platform/render/text_layout.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_fixture.h"

namespace fl::test {
namespace {

// Checks text from three sides: the line layout that LayOutText computes, the glyphs that Fonts
// hands out, and what a Label on the fixture's canvas draws. The layout tests measure words with
// the font itself and build their boxes from those widths, so they hold no fixed pixel widths. The
// label tests either count and measure the vertices from BuildUiDrawList or call Layout directly
// with a box in pixels. LineCount fixes the size and turns wrapping on, so its table varies only
// text and width.
int LineCount(const std::string& text, float width) {
  TextSettings s;
  s.pixelSize = 20;
  s.wrap = true;
  s.boxWidth = width;
  return LayOutText(text, s).lineCount;
}

TEST(TextLayoutTest, LinesWrapAtSpacesAndNeverInsideAWord) {
  TextSettings s;
  s.pixelSize = 20;
  const float word = LayOutText("word", s).width;
  // One space is what remains of two spaced words once both words are taken off.
  const float space = LayOutText("word word", s).width - 2 * word;
  struct Case {
    const char* text;
    float width;
    int lines;
  };
  // The extra 1 keeps rounding from deciding a case. If a word were 40 wide and a space 6, the
  // first three boxes would be 133, 87 and 41: three words need 132, two need 86, one needs 40. A
  // trailing newline opens a second, empty line, while empty text still counts as one line.
  const Case cases[] = {
      {"word word word", word * 3 + space * 2 + 1, 1},
      {"word word word", word * 2 + space + 1, 2},
      {"word word word", word + 1, 3},
      {"wordwordword", word * 2 + 1, 1},       // no space to break at: the word runs past the box
      {"wordwordword word", word * 2 + 1, 2},  // ... and the line ends at its first space
      {"word wordwordword word", word * 2 + 1, 3},
      {"word\nword", 1000, 2},  // an explicit break
      {"word\n", 1000, 2},
      {"", 100, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(LineCount(c.text, c.width), c.lines) << "'" << c.text << "' in " << c.width;
}

TEST(TextLayoutTest, AlignmentPlacesEachLineInTheBox) {
  TextSettings s;
  s.pixelSize = 20;
  s.boxWidth = 400;
  const float width = LayOutText("Hi", s).width;
  // For a text 30 wide the expected left edges are 0, 185 and 370 in the box of 400.
  for (const auto& [align, left] : {std::pair{TextAlign::Left, 0.0f}, std::pair{TextAlign::Center, (400 - width) / 2},
                                    std::pair{TextAlign::Right, 400 - width}}) {
    s.align = align;
    const TextLayout l = LayOutText("Hi", s);
    // The first caret stands before the text and the last one after it, so the pair pins both ends
    // of the line.
    EXPECT_NEAR(l.carets.front().x, left, 1.0f);
    EXPECT_NEAR(l.carets.back().x, left + width, 1.0f);
  }
}

TEST(FontTest, LatinAndCyrillicHaveGlyphsOfTheirOwnInBothStyles) {
  Fonts& fonts = Fonts::Get();
  ASSERT_TRUE(fonts.ok());
  // In a UTF-32 literal each element is a whole code point, so the loop can pass them to Covers
  // without decoding.
  const std::u32string alphabets =
      U"AZaz09ÄÖÜäöüß€$.,:!?АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя№";
  for (FontStyle style : {FontStyle::Normal, FontStyle::Bold}) {
    for (char32_t c : alphabets) EXPECT_TRUE(fonts.Covers(style, c)) << "U+" << std::hex << static_cast<int>(c);
  }
}

// Russian numbers group with it: it must be a space, not the replacement box.
TEST(FontTest, TheNoBreakSpaceIsASpace) {
  Fonts& fonts = Fonts::Get();
  ASSERT_TRUE(fonts.Covers(FontStyle::Normal, 0xA0));
  ASSERT_TRUE(fonts.Covers(FontStyle::Bold, 0xA0));
  const Glyph* noBreak = fonts.GlyphFor(FontStyle::Normal, 24, 0xA0);
  const Glyph* space = fonts.GlyphFor(FontStyle::Normal, 24, ' ');
  ASSERT_TRUE(noBreak && space);
  EXPECT_EQ(noBreak->advance, space->advance);
  EXPECT_EQ(noBreak->width * noBreak->height, 0) << "no ink";
  TextSettings s;
  s.pixelSize = 24;
  s.wrap = true;
  // The box is one pixel too narrow for the text, so a layout that broke at U+00A0 would report
  // two lines.
  s.boxWidth = LayOutText("1\u00A0234", s).width - 1;
  EXPECT_EQ(LayOutText("1\u00A0234", s).lineCount, 1) << "never a line break";
}

TEST(FontTest, CharactersTheFontLacksShowTheReplacementGlyph) {
  Fonts& fonts = Fonts::Get();
  const char32_t missing = 0x4E2D;  // a CJK ideograph: not in DejaVu Sans
  // The test means something only while the font lacks this character, so it stops here if a font
  // that has it is put in.
  ASSERT_FALSE(fonts.Covers(FontStyle::Normal, missing));
  const Glyph* shown = fonts.GlyphFor(FontStyle::Normal, 24, missing);
  const Glyph* replacement = fonts.GlyphFor(FontStyle::Normal, 24, 0xFFFD);
  ASSERT_TRUE(shown && replacement);
  EXPECT_GT(shown->width, 0) << "something visible is drawn";
  EXPECT_EQ(shown->advance, replacement->advance);
  // Broken UTF-8 lays out as replacements too.
  TextSettings s;
  s.pixelSize = 24;
  // Five glyphs: "a", a replacement for C3, "(", "b" and a replacement for FF. C3 announces a
  // two-byte character, but 28 is no continuation byte and stays a character of its own. The
  // literal is split before "b" because b is a hex digit and would otherwise be read as part of
  // \x28.
  EXPECT_EQ(LayOutText(std::string("a\xC3\x28"
                                   "b\xFF"),
                       s)
                .glyphs.size(),
            5u);
}

class LabelTest : public UiTest {};

TEST_F(LabelTest, AbsurdFontSizesAndBoxesDrawNothingAndSaySoOnce) {
  struct Case {
    const char* what;
    float fontSize;
    Vec2 size;
  };
  // Each row spoils one value and leaves the other sensible. NAN needs its own row because every
  // ordering comparison with it is false, so a plain range check may not catch it.
  const Case cases[] = {{"zero font", 0, {200, 50}},    {"negative font", -12, {200, 50}},
                        {"huge font", 1e9f, {200, 50}}, {"negative box", 24, {-200, 50}},
                        {"huge box", 24, {1e9f, 50}},   {"not a number", NAN, {200, 50}}};
  for (const Case& c : cases) {
    SceneObject& o = Element(*canvas, c.what, {0, 0}, c.size);
    Label& l = o.AddComponent<Label>();
    l.text = "Text";
    l.fontSize = c.fontSize;
    UiDrawList list;
    // Empties the log so that the count below covers just the two builds. Two builds stand for two
    // frames: a message repeated on each would give 2.
    TakeLogLines();
    BuildUiDrawList(world, list);
    BuildUiDrawList(world, list);
    EXPECT_TRUE(list.vertices.empty()) << c.what;
    EXPECT_EQ(TakeLogLines().size(), 1u) << c.what;
    // Destroyed at once, or this label would still be in the world and could add to the next
    // case's drawing and log.
    world.DestroyImmediate(o);
  }
}

TEST_F(LabelTest, TruncatedTextKeepsOnlyTheLinesThatFit) {
  SceneObject& o = Element(*canvas, "Message", {0, 0}, {120, 50});
  Label& l = o.AddComponent<Label>();
  l.text = "one two three four five six";
  l.fontSize = 20;
  // The drawn height of the text: from its highest to its lowest corner.
  auto drawnHeight = [&] {
    UiDrawList list;
    BuildUiDrawList(world, list);
    // The bounds start inverted so the first vertex replaces both. With no vertices the difference
    // would be -2e9, hence the separate 0 for an empty list.
    float top = -1e9f, bottom = 1e9f;
    for (const UiVertex& v : list.vertices) {
      top = std::max(top, v.position.y);
      bottom = std::min(bottom, v.position.y);
    }
    return list.vertices.empty() ? 0.0f : top - bottom;
  };
  // Measured before Truncate is set, so the default overflow mode gives the height to compare
  // with.
  const float spill = drawnHeight();
  l.verticalOverflow = VerticalOverflow::Truncate;
  const float cut = drawnHeight();
  EXPECT_GT(spill, 50) << "overflowing text runs past the box";
  // Without this, a label that drew nothing would pass the check below with height 0.
  EXPECT_GT(cut, 0);
  EXPECT_LE(cut, 50) << "cut text keeps inside it";
}

TEST_F(LabelTest, ALabelIsOneQuadAndHugeTextFallsBackToAQuadPerGlyph) {
  SceneObject& o = Element(*canvas, "Headline", {0, 0}, {1900, 1000});
  Label& l = o.AddComponent<Label>();
  l.text = "Hi there";
  l.fontSize = 60;
  UiDrawList list;
  BuildUiDrawList(world, list);
  // Eight characters but four vertices: the whole text is a single quad.
  EXPECT_EQ(list.vertices.size(), 4u);
  l.text = "WWWWWWWWWW";
  l.fontSize = 300;  // wider than any block of the atlas
  BuildUiDrawList(world, list);
  // Ten letters with four corners each make 40. The list still held the headline's 4 vertices, so
  // the exact count also shows that a build replaces the old contents.
  EXPECT_EQ(list.vertices.size(), 10u * 4u);
}

TEST_F(LabelTest, BestFitShrinksTextUntilItFits) {
  SceneObject& o = Element(*canvas, "Title", {0, 0}, {200, 40});
  Label& l = o.AddComponent<Label>();
  l.text = "Заголовок, который не помещается";
  l.fontSize = 40;
  l.horizontalOverflow = HorizontalOverflow::Overflow;
  l.bestFit = true;
  // Layout takes its box in pixels, so sizes in canvas units are multiplied by this scale first.
  const float ppu = CanvasScaleFor(1280, 720).pixelsPerUnit;
  const TextLayout& fitted = l.Layout(200 * ppu, 40 * ppu, ppu);
  EXPECT_LE(fitted.width, 200 * ppu + 0.5f);
  // 40 * ppu is the size without best fit, so a smaller one proves that the text shrank rather
  // than happened to fit.
  EXPECT_LT(l.pixelSize(), static_cast<int>(40 * ppu));
}

TEST_F(LabelTest, AnEllipsisLabelCutsATextTooWideForItsBoxAndKeepsTheTextWhole) {
  SceneObject& o = Element(*canvas, "Name", {0, 0}, {300, 40});
  Label& l = o.AddComponent<Label>();
  l.fontSize = 28;
  l.horizontalOverflow = HorizontalOverflow::Ellipsis;
  const float ppu = CanvasScaleFor(1280, 720).pixelsPerUnit;
  const float box = 300 * ppu;
  struct Case {
    const char* text;
    bool cut;
    bool fills;  // the cut line fills most of the box (not so where blanks before the cut go)
  };
  // In the last row the cut falls among the blanks. They are dropped before the ellipsis, which
  // leaves little more than "Vlog", so that line is cut yet doesn't fill the box.
  const Case cases[] = {
      {"Vlog", false, false},
      {"", false, false},
      {"Очень длинное название видео про кота и холодильник", true, true},
      {"Averyveryverylongsinglewordthatnevermeetsablank", true, true},
      {"Vlog                                                                  blanks", true, false},
  };
  for (const Case& c : cases) {
    l.text = c.text;
    const TextLayout& laid = l.Layout(box, 40 * ppu, ppu);
    EXPECT_EQ(l.text, c.text) << "the label keeps its text";
    EXPECT_EQ(laid.lineCount, 1) << c.text;
    EXPECT_LE(laid.width, box + 0.5f) << c.text;
    const std::string& shown = l.shownText();
    if (!c.cut) {
      EXPECT_EQ(shown, c.text);
      continue;
    }
    const std::string ellipsis = "\u2026";
    // Sizes count bytes, and the ellipsis takes three in UTF-8. Being strictly longer means some
    // text is left, which start.back() below relies on.
    ASSERT_GT(shown.size(), ellipsis.size()) << c.text;
    ASSERT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis) << shown;
    const std::string start = shown.substr(0, shown.size() - ellipsis.size());
    // rfind with position 0 can match only at the very start, which makes it a prefix test.
    EXPECT_EQ(std::string(c.text).rfind(start, 0), 0u) << shown << " starts the text";
    EXPECT_NE(start.back(), ' ') << "no blank before the ellipsis: " << shown;
    // The cut keeps what fits: the line fills most of the box.
    if (c.fills) {
      EXPECT_GT(laid.width, box * 0.8f) << shown;
    }
  }
}

}  // namespace
}  // namespace fl::test
