#include "platform/ui/label.h"

#include <algorithm>
#include <cmath>

#include "platform/core/reflection.h"

namespace fl {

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
    const TextLayout l = LayOutText(text, SettingsFor(key, size));
    return l.height <= key.boxHeight + 0.5f && (key.wrap || l.width <= key.boxWidth + 0.5f);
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
  Atlas& atlas = Fonts::Get().atlas();
  const int pixels = std::clamp(static_cast<int>(std::lround(fontSize * pixelsPerUnit)), 1, Fonts::kLargestPixelSize);
  const int smallest = std::clamp(static_cast<int>(std::lround(minFontSize * pixelsPerUnit)), 1, pixels);
  Key key{pixels,
          smallest,
          fontStyle,
          alignment,
          horizontalOverflow == HorizontalOverflow::Wrap,
          bestFit,
          std::round(boxWidthPixels),
          std::round(boxHeightPixels),
          lineSpacing,
          atlas.epoch()};
  if (cached_ && key == key_ && text == laidOutText_) return layout_;
  // A full atlas starts over during a layout; then lay out once more so every glyph is current.
  for (int attempt = 0; attempt < 2; ++attempt) {
    fittedPixelSize_ = key.fit ? FittingSize(key) : pixels;
    layout_ = LayOutText(text, SettingsFor(key, fittedPixelSize_));
    if (layout_.atlasEpoch == atlas.epoch()) break;
  }
  key.epoch = atlas.epoch();
  key_ = key;
  laidOutText_ = text;
  cached_ = true;
  return layout_;
}

}  // namespace fl

using fl::Label;

FL_REGISTER(Label) {
  c.Base<fl::Graphic>();
  c.Field("text", &Label::text);
  c.Field("fontSize", &Label::fontSize);
  c.Field("fontStyle", &Label::fontStyle);
  c.Field("alignment", &Label::alignment);
  c.Field("bestFit", &Label::bestFit);
}
