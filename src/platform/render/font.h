#pragma once
// The game's type: DejaVu Sans, normal and bold, rasterised with FreeType at the exact pixel size
// it is shown at. Glyphs keep their coverage for labels, which compose whole lines themselves, and
// go into the glyph atlas on demand for 3D text.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/glyph_atlas.h"

namespace fl {

enum class FontStyle { Normal, Bold };

struct Glyph {
  float advance = 0;      // pixels to the next pen position
  int left = 0, top = 0;  // bitmap corner from the pen: right of it, above the baseline
  int width = 0, height = 0;
  std::vector<uint8_t> coverage;  // width x height, rows top to bottom
  GlyphSlot slot;                 // where it sits in the glyph atlas, while the atlas holds it (see Fonts::InAtlas)
};

struct FontMetrics {
  float ascender = 0;   // above the baseline
  float descender = 0;  // below it, positive
  float lineHeight = 0;
};

class Fonts {
 public:
  static Fonts& Get();
  ~Fonts();

  bool ok() const { return ok_; }
  // The glyph of a code point; the replacement glyph when the font lacks it; nullptr when the
  // font could not be loaded. Glyphs stay put for the life of the program.
  Glyph* GlyphFor(FontStyle style, int pixelSize, char32_t codePoint);
  // Places the glyph in the atlas if the atlas no longer holds it, and counts it as drawn this
  // frame; false if it cannot be placed.
  bool InAtlas(Glyph& glyph);
  FontMetrics Metrics(FontStyle style, int pixelSize);
  // Whether the font has a glyph of its own for this code point.
  bool Covers(FontStyle style, char32_t codePoint);

  static constexpr int kLargestPixelSize = 512;

 private:
  Fonts();
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool ok_ = false;
};

}  // namespace fl
