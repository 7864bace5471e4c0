#pragma once
// Lines of text set in pixels: wrapping at spaces (a word longer than the line is never split: it
// runs past the line), alignment within a box, and where the caret goes between code points.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/font.h"

namespace fl {

enum class TextAlign { Left, Center, Right };

// Where text sits in its box: rows top to bottom, columns left to right.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
inline TextAlign HorizontalOf(TextAnchor a) { return static_cast<TextAlign>(static_cast<int>(a) % 3); }
// 0 top, 0.5 middle, 1 bottom.
inline float VerticalOf(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

struct TextSettings {
  FontStyle style = FontStyle::Normal;
  int pixelSize = 16;
  TextAlign align = TextAlign::Left;
  bool wrap = false;
  float boxWidth = 0;  // pixels; lines are aligned in it and wrapped to it when wrap is set
  float lineSpacing = 1;
};

struct PlacedGlyph {
  float x = 0, y = 0;  // bitmap's top-left, pixels from the box's top-left, y down
  Glyph* glyph = nullptr;
  int line = 0;
};

struct CaretStop {
  float x = 0;
  int line = 0;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<CaretStop> carets;  // one before each code point and one after the last
  int lineCount = 0;
  float width = 0;   // widest line
  float height = 0;  // lineCount * lineHeight
  float lineHeight = 0;
  float ascender = 0;
};

TextLayout LayOutText(std::u32string_view text, const TextSettings& settings);
TextLayout LayOutText(std::string_view utf8, const TextSettings& settings);

}  // namespace fl
