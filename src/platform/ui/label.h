#pragma once
// Text on a canvas in DejaVu Sans, normal or bold, rasterised at the size it is shown at so it
// stays crisp at every window size. Lines wrap at spaces, never inside a word; text may spill
// over or be cut at the bottom of the box; best fit shrinks it until every line fits the box. A
// one-line label too narrow for its text can show its start and an ellipsis instead.
#include <cstdint>
#include <string>

#include "platform/core/math.h"
#include "platform/render/text_layout.h"
#include "platform/ui/graphic.h"

namespace fl {

// Ellipsis: one line; a text wider than the box shows as many of its first letters as fit, then "…".
enum class HorizontalOverflow { Wrap, Overflow, Ellipsis };
enum class VerticalOverflow { Truncate, Overflow };

class Label : public Graphic {
 public:
  Label() { raycastTarget = false; }
  ~Label() override;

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
  // The text the last Layout() set: the whole text, or its start and "…" where it was cut.
  const std::string& shownText() const { return shownText_; }
  // Pixels from the top of the box to the top of the first line (vertical alignment), and how
  // many lines show (all, unless the text is cut at the bottom). For the last Layout().
  float VerticalOffset() const { return offset_; }
  int VisibleLines() const { return visibleLines_; }

  // The visible lines as one block of the glyph atlas, composed again when the layout changed or
  // the atlas let its page go, so the whole label draws as one quad; it counts as drawn this
  // frame. False when it is too large for a block: then each glyph is drawn on its own. Call
  // after Layout().
  struct Block {
    int page = -1;      // the glyph atlas's page
    Vec2 texel{0, 0};   // top-left on the page
    Vec2 size{0, 0};    // pixels (0 when there is no ink)
    Vec2 origin{0, 0};  // where its top-left lies in the layout, pixels
  };
  bool AtlasBlock(Block& out);
  // How many blocks all labels have composed so far: a frame where no label changed adds none.
  static uint64_t CompositionCount();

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
    bool ellipsis = false;
    bool fit = false;
    float boxWidth = 0;
    float boxHeight = 0;
    float lineSpacing = 0;
    bool truncate = false;
    bool operator==(const Key&) const = default;
  };
  TextSettings SettingsFor(const Key& key, int pixelSize) const;
  int FittingSize(const Key& key) const;
  bool Compose();
  Key key_;
  std::string laidOutText_;
  std::string shownText_;
  float offset_ = 0;
  int visibleLines_ = 0;
  bool composed_ = false;
  bool oversized_ = false;
  GlyphSlot slot_;                        // room held in the glyph atlas
  int blockWidth_ = 0, blockHeight_ = 0;  // its size
  Block block_;
  int fittedPixelSize_ = 0;
  bool cached_ = false;
  TextLayout layout_;
  int caretIndex_ = -1;
  bool caretVisible_ = false;
};

}  // namespace fl
