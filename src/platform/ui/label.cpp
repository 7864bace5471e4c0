#include "platform/ui/label.h"

#include <algorithm>
#include <cmath>

#include "platform/core/reflection.h"
#include "platform/render/utf8.h"

namespace fl {
namespace {

uint64_t compositions = 0;

// Whether the lines fit the box and no glyph's ink reaches past its sides (a letter may lean a
// pixel beyond its advance). Lines wrap at spaces only, so a word wider than the box fits only at
// a smaller size, wrapping or not. The lines' height already holds every accent and descender.
bool Fits(const TextLayout& l, const TextSettings& s, float boxHeight) {
  constexpr float kSlack = 0.5f;
  if (l.height > boxHeight + kSlack || l.width > s.boxWidth + kSlack) return false;
  for (const PlacedGlyph& g : l.glyphs) {
    if (g.x < -kSlack || g.x + static_cast<float>(g.glyph->width) > s.boxWidth + kSlack) return false;
  }
  return true;
}

// The most of the text's first letters that fit the box's width with "…" after them (blanks
// before the ellipsis dropped); the whole text when it fits as it is.
std::string Shortened(const std::string& text, const TextSettings& s) {
  constexpr float kTallest = 1e9f;
  if (Fits(LayOutText(text, s), s, kTallest)) return text;
  const std::u32string letters = DecodeUtf8(text);
  auto cut = [&](size_t count) {
    std::u32string kept = letters.substr(0, count);
    while (!kept.empty() && kept.back() == U' ') kept.pop_back();
    return kept + U"\u2026";
  };
  size_t low = 0, high = letters.size();  // cut(low) is the answer once the search closes
  while (low < high) {
    const size_t mid = (low + high + 1) / 2;
    if (Fits(LayOutText(cut(mid), s), s, kTallest)) {
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  return EncodeUtf8(cut(low));
}

}  // namespace

uint64_t Label::CompositionCount() { return compositions; }

Label::~Label() { GlyphAtlas::Get().Release(slot_); }

TextSettings Label::SettingsFor(const Key& key, int pixels) const {
  TextSettings s;
  s.style = key.style;
  s.pixelSize = pixels;
  s.align = HorizontalOf(key.alignment);
  s.wrap = key.wrap;
  s.boxWidth = key.boxWidth;
  s.lineSpacing = key.lineSpacing;
  return s;
}

// The largest size from the key's smallest to its own at which the text fits the box.
int Label::FittingSize(const Key& key) const {
  auto fits = [&](int size) {
    const TextSettings s = SettingsFor(key, size);
    return Fits(LayOutText(text, s), s, key.boxHeight);
  };
  if (fits(key.pixelSize)) return key.pixelSize;
  int low = key.minPixelSize, high = key.pixelSize - 1, best = key.minPixelSize;
  while (low <= high) {
    const int mid = (low + high) / 2;
    if (fits(mid)) {
      best = mid;
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return best;
}

const TextLayout& Label::Layout(float boxWidthPixels, float boxHeightPixels, float pixelsPerUnit) {
  const int pixels = std::clamp(static_cast<int>(std::lround(fontSize * pixelsPerUnit)), 1, Fonts::kLargestPixelSize);
  const int smallest = std::clamp(static_cast<int>(std::lround(minFontSize * pixelsPerUnit)), 1, pixels);
  Key key{pixels,
          smallest,
          fontStyle,
          alignment,
          horizontalOverflow == HorizontalOverflow::Wrap,
          horizontalOverflow == HorizontalOverflow::Ellipsis,
          bestFit,
          std::round(boxWidthPixels),
          std::round(boxHeightPixels),
          lineSpacing,
          verticalOverflow == VerticalOverflow::Truncate};
  if (cached_ && key == key_ && text == laidOutText_) return layout_;
  // A box with no room yet (laid out before its parent) has nothing to fit to.
  const bool fit = key.fit && key.boxWidth > 0 && key.boxHeight > 0;
  fittedPixelSize_ = fit ? FittingSize(key) : pixels;
  const TextSettings settings = SettingsFor(key, fittedPixelSize_);
  shownText_ = key.ellipsis && key.boxWidth > 0 ? Shortened(text, settings) : text;
  layout_ = LayOutText(shownText_, settings);
  offset_ = std::round((key.boxHeight - layout_.height) * VerticalOf(alignment));
  visibleLines_ = layout_.lineCount;
  if (key.truncate && layout_.lineHeight > 0) {
    visibleLines_ = std::clamp(static_cast<int>(std::floor((key.boxHeight + 0.5f - offset_) / layout_.lineHeight)), 0,
                               layout_.lineCount);
  }
  composed_ = false;
  oversized_ = false;
  key_ = key;
  laidOutText_ = text;
  cached_ = true;
  return layout_;
}

bool Label::AtlasBlock(Block& out) {
  if (oversized_) return false;
  GlyphAtlas& atlas = GlyphAtlas::Get();
  const bool inked = block_.size.x > 0;
  if (!composed_ || (inked && !atlas.Holds(slot_))) composed_ = Compose();
  if (composed_ && block_.size.x > 0) atlas.Use(slot_);
  out = block_;
  return composed_;
}

// Writes the coverage of the visible glyphs into one block of the atlas, reusing the block the
// label already holds when the new text fits (a ticking clock keeps its place).
bool Label::Compose() {
  constexpr int kLargestBlock = 1024;
  ++compositions;
  GlyphAtlas& atlas = GlyphAtlas::Get();
  Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (const PlacedGlyph& g : layout_.glyphs) {
    if (g.line >= visibleLines_) continue;
    lo = glm::min(lo, Vec2(g.x, g.y));
    hi = glm::max(hi, Vec2(g.x + static_cast<float>(g.glyph->width), g.y + static_cast<float>(g.glyph->height)));
  }
  block_ = {};
  if (hi.x <= lo.x || hi.y <= lo.y) return true;  // nothing to show: spaces, or every line cut off
  const int w = static_cast<int>(hi.x - lo.x), h = static_cast<int>(hi.y - lo.y);
  if (w > kLargestBlock || h > kLargestBlock) {
    atlas.Release(slot_);
    oversized_ = true;
    return false;
  }
  if (!atlas.Holds(slot_) || w > blockWidth_ || h > blockHeight_) {
    // Some room to grow, so that a longer number next time fits in the same place.
    blockWidth_ = std::min(kLargestBlock, (w + 15) / 16 * 16);
    blockHeight_ = h;
    if (!atlas.Place(blockWidth_, blockHeight_, slot_)) return false;
  }
  std::vector<uint8_t> ink(static_cast<size_t>(blockWidth_) * static_cast<size_t>(blockHeight_), 0);
  for (const PlacedGlyph& g : layout_.glyphs) {
    if (g.line >= visibleLines_) continue;
    const Glyph& glyph = *g.glyph;
    const int x0 = static_cast<int>(g.x - lo.x), y0 = static_cast<int>(g.y - lo.y);
    for (int row = 0; row < glyph.height; ++row) {
      uint8_t* dst = &ink[static_cast<size_t>(y0 + row) * static_cast<size_t>(blockWidth_) + static_cast<size_t>(x0)];
      const uint8_t* src = &glyph.coverage[static_cast<size_t>(row) * static_cast<size_t>(glyph.width)];
      for (int col = 0; col < glyph.width; ++col) dst[col] = static_cast<uint8_t>(std::min(255, dst[col] + src[col]));
    }
  }
  atlas.Write(slot_, blockWidth_, blockHeight_, ink.data(), blockWidth_);
  block_ = {slot_.page,
            {static_cast<float>(slot_.x), static_cast<float>(slot_.y)},
            {static_cast<float>(w), static_cast<float>(h)},
            lo};
  return true;
}

}  // namespace fl

using fl::Label;

FL_REGISTER(Label) {
  c.Base<fl::Graphic>();
  FL_FIELD(text);
  FL_FIELD(fontSize);
  FL_FIELD(fontStyle);
  FL_FIELD(alignment);
  FL_FIELD(bestFit);
}
