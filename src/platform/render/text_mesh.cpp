/*
 * Turns a string into textured quads in object space and keeps them for as long as they still
 * hold. Quads() compares the current settings with the key of its last build and asks
 * StillPlaced() about the atlas; when either check fails, it lays the text out and places the
 * glyphs again. Enabling and disabling move the component in and out of a single list shared by
 * all worlds.
 */
#include "platform/render/text_mesh.h"

#include <algorithm>

#include "platform/core/enabled_list.h"
#include "platform/core/reflection.h"
#include "platform/render/glyph_atlas.h"

namespace fl {
namespace {

EnabledList<TextMesh>& EnabledTextMeshes() {
  static EnabledList<TextMesh> meshes;
  return meshes;
}

}  // namespace

TextMesh::~TextMesh() { EnabledTextMeshes().Leave(*this); }

void TextMesh::OnEnable() { EnabledTextMeshes().Join(*this); }

void TextMesh::OnDisable() { EnabledTextMeshes().Leave(*this); }

const std::vector<TextMesh*>& TextMesh::Enabled() { return EnabledTextMeshes().members(); }

// All slots are checked before one is marked as used. A text without glyphs has no slots and
// passes.
bool TextMesh::StillPlaced() const {
  GlyphAtlas& atlas = GlyphAtlas::Get();
  for (const GlyphSlot& slot : slots_) {
    if (!atlas.Holds(slot)) return false;
  }
  for (const GlyphSlot& slot : slots_) atlas.Use(slot);
  return true;
}

const std::vector<TextMesh::Quad>& TextMesh::Quads() {
  GlyphAtlas& atlas = GlyphAtlas::Get();
  // The key holds the clamped size, so going from 300 to 400 stays at 256 and rebuilds nothing.
  const int pixels = std::clamp(fontSize, 4, 256);
  Key now{text, characterSize, pixels, fontStyle, anchor, alignment};
  if (built_ && now == key_ && StillPlaced()) return quads_;
  TextSettings settings;
  settings.style = fontStyle;
  settings.pixelSize = pixels;
  settings.align = alignment;
  TextLayout layout = LayOutText(text, settings);
  // Lines are aligned within the widest one.
  settings.boxWidth = layout.width;
  // Wrapping is off, so the box width shifts where lines start but not where they break.
  layout = LayOutText(text, settings);
  // World units per pixel: at characterSize 0.1 and 64 pixels, a glyph 32 pixels wide becomes 0.05
  // wide.
  const float unit = characterSize / static_cast<float>(pixels);
  const float left = -layout.width * (static_cast<float>(HorizontalOf(anchor)) * 0.5f);
  const float top = layout.height * VerticalOf(anchor);
  // A full atlas starts over while glyphs go in; then they all go in once more.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const uint64_t epoch = atlas.epoch();
    quads_.clear();
    slots_.clear();
    for (const PlacedGlyph& placed : layout.glyphs) {
      Glyph& g = *placed.glyph;
      if (!Fonts::Get().InAtlas(g)) continue;
      const float x0 = (left + placed.x) * unit, x1 = x0 + static_cast<float>(g.width) * unit;
      // Layout y runs down and object y runs up, hence the subtraction.
      const float y0 = (top - placed.y) * unit, y1 = y0 - static_cast<float>(g.height) * unit;
      quads_.push_back({{{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}},
                        {static_cast<float>(g.slot.x), static_cast<float>(g.slot.y)},
                        {static_cast<float>(g.width), static_cast<float>(g.height)},
                        g.slot.page});
      slots_.push_back(g.slot);
    }
    if (atlas.epoch() == epoch) break;
  }
  key_ = std::move(now);
  built_ = true;
  return quads_;
}

}  // namespace fl

using fl::TextMesh;

FL_REGISTER(TextMesh) {
  FL_FIELD(text);
  FL_FIELD(color);
  FL_FIELD(characterSize);
  FL_FIELD(fontSize);
}
