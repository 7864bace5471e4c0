#include "platform/render/text_mesh.h"

#include <algorithm>

#include "platform/core/reflection.h"

namespace fl {

const std::vector<TextMesh::Quad>& TextMesh::Quads() {
  const int pixels = std::clamp(fontSize, 4, 256);
  Key now{text, characterSize, pixels, fontStyle, anchor, alignment, Fonts::Get().atlas().epoch()};
  if (built_ && now == key_) return quads_;
  TextSettings settings;
  settings.style = fontStyle;
  settings.pixelSize = pixels;
  settings.align = alignment;
  TextLayout layout = LayOutText(text, settings);
  // Alignment happened around x = 0; lay out once more with the real width to get proper lines.
  settings.boxWidth = layout.width;
  layout = LayOutText(text, settings);
  quads_.clear();
  const float unit = characterSize / static_cast<float>(pixels);
  const float left = -layout.width * (static_cast<float>(HorizontalOf(anchor)) * 0.5f);
  const float top = layout.height * VerticalOf(anchor);
  for (const PlacedGlyph& g : layout.glyphs) {
    const float x0 = (left + g.x) * unit, x1 = x0 + static_cast<float>(g.width) * unit;
    const float y0 = (top - g.y) * unit, y1 = y0 - static_cast<float>(g.height) * unit;
    quads_.push_back({{{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}},
                      {static_cast<float>(g.atlasX), static_cast<float>(g.atlasY)},
                      {static_cast<float>(g.width), static_cast<float>(g.height)}});
  }
  now.epoch = Fonts::Get().atlas().epoch();
  key_ = std::move(now);
  built_ = true;
  return quads_;
}

}  // namespace fl

using fl::TextMesh;

FL_REGISTER(TextMesh) {
  c.Field("text", &TextMesh::text);
  c.Field("color", &TextMesh::color);
  c.Field("characterSize", &TextMesh::characterSize);
  c.Field("fontSize", &TextMesh::fontSize);
}
