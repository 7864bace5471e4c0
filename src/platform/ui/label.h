#pragma once
// Text on a canvas in DejaVu Sans, normal or bold, rasterised at the size it is shown at so it
// stays crisp at every window size. Lines wrap at spaces; text may spill over or be cut at the
// bottom of the box; best fit shrinks it until it fits.
#include <cstdint>
#include <string>

#include "platform/render/text_layout.h"
#include "platform/ui/graphic.h"

namespace fl {

enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

class Label : public Graphic {
 public:
  Label() { raycastTarget = false; }

  std::string text;
  float fontSize = 32;  // canvas units
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
  VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
  float lineSpacing = 1;
  bool bestFit = false;
  float minFontSize = 10;

  // Font sizes outside this range draw nothing.
  static constexpr float kLargestFontSize = 1000;

  // The layout for a box of this many pixels at this many pixels per canvas unit, cached until
  // the text, the size or the box changes. The font size it was set at is in pixelSize().
  const TextLayout& Layout(float boxWidthPixels, float boxHeightPixels, float pixelsPerUnit);
  int pixelSize() const { return fittedPixelSize_; }

  // An input field's caret: shown before code point `index` when visible.
  void SetCaret(int index, bool visible) {
    caretIndex_ = index;
    caretVisible_ = visible;
  }
  int caretIndex() const { return caretIndex_; }
  bool caretVisible() const { return caretVisible_; }

 private:
  struct Key {
    int pixelSize = 0;
    int minPixelSize = 0;
    FontStyle style{};
    TextAnchor alignment{};
    bool wrap = false;
    bool fit = false;
    float boxWidth = 0;
    float boxHeight = 0;
    float lineSpacing = 0;
    uint64_t epoch = 0;
    bool operator==(const Key&) const = default;
  };
  TextSettings SettingsFor(const Key& key, int pixelSize) const;
  int FittingSize(const Key& key) const;
  Key key_;
  std::string laidOutText_;
  int fittedPixelSize_ = 0;
  bool cached_ = false;
  TextLayout layout_;
  int caretIndex_ = -1;
  bool caretVisible_ = false;
};

}  // namespace fl
