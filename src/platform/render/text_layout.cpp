#include "platform/render/text_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/utf8.h"

namespace fl {
namespace {

struct Item {
  char32_t codePoint;
  float advance;
  Glyph* glyph;
};

bool Breaks(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
bool Invisible(char32_t c) { return c < 0x20 && c != '\t'; }

// One line: items [begin, end) and its width without trailing spaces.
struct Line {
  size_t begin, end;
  float width;
};

std::vector<Line> BreakLines(const std::vector<Item>& items, const TextSettings& s) {
  std::vector<Line> lines;
  const bool wrapping = s.wrap && s.boxWidth > 0;
  size_t start = 0;
  while (start <= items.size()) {
    float pen = 0, widthAtBreak = 0;
    size_t lastBreak = SIZE_MAX;
    size_t i = start;
    bool newline = false;
    bool overlong = false;  // the line's first word is wider than the box
    for (; i < items.size(); ++i) {
      const Item& item = items[i];
      if (item.codePoint == '\n') {
        newline = true;
        break;
      }
      if (Breaks(item.codePoint)) {
        if (overlong) break;
        lastBreak = i;
        widthAtBreak = pen;
      } else if (wrapping && pen + item.advance > s.boxWidth && i > start) {
        if (lastBreak != SIZE_MAX) break;
        // A word is never cut: it runs past the box, and a label that fits its text shrinks it.
        overlong = true;
      }
      pen += item.advance;
    }
    if (newline || i == items.size()) {
      float width = pen;
      for (size_t k = i; k > start && Breaks(items[k - 1].codePoint); --k) width -= items[k - 1].advance;
      lines.push_back({start, i, width});
      start = i + 1;
      if (!newline) break;
      continue;
    }
    if (overlong) {
      lines.push_back({start, i, pen});
    } else {
      lines.push_back({start, lastBreak, widthAtBreak});
      i = lastBreak;
    }
    start = i + 1;  // the space at the break goes
  }
  return lines;
}

// A letter may reach a pixel past its advance ("T" leans left of its pen): the line moves over by
// that much, so that ink stays inside a box the line fits, whatever the alignment.
void KeepInkInBox(TextLayout& layout, size_t firstGlyph, size_t firstCaret, size_t endCaret, float boxWidth) {
  if (firstGlyph >= layout.glyphs.size()) return;
  float left = 1e9f, right = -1e9f;
  for (size_t g = firstGlyph; g < layout.glyphs.size(); ++g) {
    left = std::min(left, layout.glyphs[g].x);
    right = std::max(right, layout.glyphs[g].x + static_cast<float>(layout.glyphs[g].glyph->width));
  }
  float shift = 0;
  if (left < 0) {
    shift = -left;
  } else if (boxWidth > 0 && right > boxWidth) {
    shift = -std::min(left, right - boxWidth);
  }
  if (shift == 0) return;
  for (size_t g = firstGlyph; g < layout.glyphs.size(); ++g) layout.glyphs[g].x += shift;
  for (size_t c = firstCaret; c < endCaret && c < layout.carets.size(); ++c) layout.carets[c].x += shift;
}

}  // namespace

TextLayout LayOutText(std::string_view utf8, const TextSettings& settings) {
  return LayOutText(DecodeUtf8(utf8), settings);
}

TextLayout LayOutText(std::u32string_view text, const TextSettings& s) {
  Fonts& fonts = Fonts::Get();
  TextLayout layout;
  const FontMetrics metrics = fonts.Metrics(s.style, s.pixelSize);
  layout.lineHeight = std::round(metrics.lineHeight * std::max(0.0f, s.lineSpacing));
  layout.ascender = std::round(metrics.ascender);

  std::vector<Item> items;
  items.reserve(text.size());
  const Glyph* space = fonts.GlyphFor(s.style, s.pixelSize, ' ');
  for (char32_t c : text) {
    if (c == '\t') {
      items.push_back({c, space ? space->advance * 4 : 0, nullptr});
    } else if (Invisible(c)) {
      items.push_back({c, 0, nullptr});
    } else {
      Glyph* g = fonts.GlyphFor(s.style, s.pixelSize, c);
      items.push_back({c, g ? g->advance : 0, g});
    }
  }
  const std::vector<Line> lines = BreakLines(items, s);
  layout.lineCount = static_cast<int>(lines.size());
  layout.height = layout.lineHeight * static_cast<float>(lines.size());
  layout.carets.assign(items.size() + 1, CaretStop{});

  for (size_t n = 0; n < lines.size(); ++n) {
    const Line& line = lines[n];
    layout.width = std::max(layout.width, line.width);
    float x = 0;
    if (s.align == TextAlign::Center) x = std::round((s.boxWidth - line.width) * 0.5f);
    if (s.align == TextAlign::Right) x = std::round(s.boxWidth - line.width);
    const float baseline = layout.lineHeight * static_cast<float>(n) + layout.ascender;
    const int lineIndex = static_cast<int>(n);
    const size_t end = n + 1 < lines.size() ? lines[n + 1].begin : items.size() + 1;
    const size_t firstGlyph = layout.glyphs.size();
    for (size_t i = line.begin; i < end && i <= items.size(); ++i) {
      layout.carets[i] = {x, lineIndex};
      if (i >= line.end || i == items.size()) {
        // Code points after the line's end (the space at a break, the newline) keep the caret here.
        continue;
      }
      const Item& item = items[i];
      if (item.glyph && item.glyph->width > 0 && item.glyph->height > 0) {
        Glyph& g = *item.glyph;
        layout.glyphs.push_back(
            {std::round(x) + static_cast<float>(g.left), baseline - static_cast<float>(g.top), &g, lineIndex});
      }
      x += item.advance;
    }
    KeepInkInBox(layout, firstGlyph, line.begin, std::min(end, items.size() + 1), s.boxWidth);
  }
  return layout;
}

}  // namespace fl
