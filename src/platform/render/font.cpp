/*
 * Loads two DejaVu faces once and turns code points into cached coverage bitmaps and line metrics.
 * GlyphFor and Metrics clamp the size, look in their cache and only on a miss set the face to that
 * size and ask FreeType. InAtlas moves a glyph's coverage into the shared atlas when its slot no
 * longer holds. The lookups hang on ok_: unless both faces loaded they return empty results.
 */
#include "platform/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <string>
#include <unordered_map>

#include "platform/core/log.h"

namespace fl {
namespace {

constexpr char32_t kReplacementChar = 0xFFFD;

uint64_t GlyphKey(FontStyle style, int pixelSize, char32_t codePoint) {
  // Code points end at 0x10FFFF, which is 21 bits, so they stay below the size at bit 24, and a
  // size of at most 512 stays below the style at bit 40. Bold 'A' at 16 pixels gives
  // 0x10010000041.
  return (static_cast<uint64_t>(style) << 40) | (static_cast<uint64_t>(pixelSize) << 24) | codePoint;
}

}  // namespace

struct Fonts::Impl {
  FT_Library library = nullptr;
  FT_Face faces[2] = {nullptr, nullptr};
  int currentSize[2] = {0, 0};
  std::unordered_map<uint64_t, Glyph> glyphs;
  std::unordered_map<uint64_t, FontMetrics> metrics;

  bool SetSize(FontStyle style, int pixelSize) {
    const int i = static_cast<int>(style);
    // A face has one active size for all its glyphs, so it is switched only when another size is
    // asked for.
    if (currentSize[i] == pixelSize) return true;
    if (FT_Set_Pixel_Sizes(faces[i], 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    currentSize[i] = pixelSize;
    return true;
  }
};

Fonts& Fonts::Get() {
  static Fonts fonts;
  return fonts;
}

Fonts::Fonts() : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->library) != 0) {
    Log("Text cannot be drawn: FreeType did not start");
    return;
  }
  const std::string files[2] = {std::string(FLATLIFE_FONT_DIR) + "/DejaVuSans.ttf",
                                std::string(FLATLIFE_FONT_DIR) + "/DejaVuSans-Bold.ttf"};
  for (int i = 0; i < 2; ++i) {
    if (FT_New_Face(impl_->library, files[i].c_str(), 0, &impl_->faces[i]) != 0) {
      Log("Text cannot be drawn: the font " + files[i] + " did not load");
      return;
    }
  }
  ok_ = true;
}

Fonts::~Fonts() {
  for (FT_Face face : impl_->faces) {
    if (face) FT_Done_Face(face);
  }
  if (impl_->library) FT_Done_FreeType(impl_->library);
}

FontMetrics Fonts::Metrics(FontStyle style, int pixelSize) {
  if (!ok_) return {};
  pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
  const uint64_t key = GlyphKey(style, pixelSize, 0);
  if (auto it = impl_->metrics.find(key); it != impl_->metrics.end()) return it->second;
  if (!impl_->SetSize(style, pixelSize)) return {};
  const FT_Size_Metrics& m = impl_->faces[static_cast<int>(style)]->size->metrics;
  // FreeType counts in 1/64 pixel and has the descender negative below the baseline: -240 becomes
  // 3.75.
  const FontMetrics result{static_cast<float>(m.ascender) / 64.0f, static_cast<float>(-m.descender) / 64.0f,
                           static_cast<float>(m.height) / 64.0f};
  impl_->metrics[key] = result;
  return result;
}

bool Fonts::Covers(FontStyle style, char32_t codePoint) {
  return ok_ && FT_Get_Char_Index(impl_->faces[static_cast<int>(style)], codePoint) != 0;
}

Glyph* Fonts::GlyphFor(FontStyle style, int pixelSize, char32_t codePoint) {
  if (!ok_) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
  const uint64_t key = GlyphKey(style, pixelSize, codePoint);
  if (auto it = impl_->glyphs.find(key); it != impl_->glyphs.end()) return &it->second;

  FT_Face face = impl_->faces[static_cast<int>(style)];
  FT_UInt index = FT_Get_Char_Index(face, codePoint);
  // The result is still cached under the code point asked for, so a missing character is looked up
  // once per style and size.
  if (index == 0) index = FT_Get_Char_Index(face, kReplacementChar);
  if (!impl_->SetSize(style, pixelSize)) return nullptr;
  if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return nullptr;
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  Glyph glyph;
  glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.coverage.resize(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height));
  for (int row = 0; row < glyph.height; ++row) {
    // Rows in the FreeType bitmap are pitch bytes apart, which may exceed the width; the copy
    // packs them tightly.
    std::copy_n(bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch, glyph.width,
                &glyph.coverage[static_cast<size_t>(row) * static_cast<size_t>(glyph.width)]);
  }
  // References into an unordered_map survive rehashing, so the pointer stays good while later
  // glyphs are added.
  return &(impl_->glyphs[key] = std::move(glyph));
}

bool Fonts::InAtlas(Glyph& glyph) {
  GlyphAtlas& atlas = GlyphAtlas::Get();
  if (glyph.width <= 0 || glyph.height <= 0) return false;
  if (atlas.Holds(glyph.slot)) {
    atlas.Use(glyph.slot);
    return true;
  }
  // Place may empty a page that other glyphs sit on; they notice through Holds when they next come
  // here.
  if (!atlas.Place(glyph.width, glyph.height, glyph.slot)) return false;
  atlas.Write(glyph.slot, glyph.width, glyph.height, glyph.coverage.data(), glyph.width);
  return true;
}

}  // namespace fl
