#pragma once
// The game's type: DejaVu Sans, normal and bold, rasterised with FreeType at the exact pixel size
// it is shown at, into the atlas shared by the interface and 3D text.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/atlas.h"

namespace fl {

enum class FontStyle { Normal, Bold };

struct Glyph {
  float advance = 0;       // pixels to the next pen position
  int left = 0, top = 0;   // bitmap corner from the pen: right of it, above the baseline
  int width = 0, height = 0;
  int atlasX = 0, atlasY = 0;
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
  // font could not be loaded or the glyph cannot be placed.
  const Glyph* GlyphFor(FontStyle style, int pixelSize, char32_t codePoint);
  FontMetrics Metrics(FontStyle style, int pixelSize);
  // Whether the font has a glyph of its own for this code point.
  bool Covers(FontStyle style, char32_t codePoint);
  Atlas& atlas() { return Atlas::Get(); }

  static constexpr int kLargestPixelSize = 512;

 private:
  Fonts();
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool ok_ = false;
};

}  // namespace fl
