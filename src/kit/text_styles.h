#pragma once
// The game's type scale: every label a screen builds takes one of these named styles and turns it
// to its place with the modifiers, as `style::kButton.In(kInk)` or `style::kCaption.Left()`.
// A screen writes no size of its own (a style is made only here), so the same kind of text reads
// the same on every screen and a change of the scale reaches them all. A `...Plus` style sits a
// touch above its neighbour, for the few screens drawn between two steps.
//
// Up to `kBodyLarge` a style is regular and from `kButton` on bold; `.Bold()` and `.Regular()`
// say otherwise. Every style starts centred in its box in the interface's text colour.
#include "kit/palette.h"
#include "platform/render/font.h"
#include "platform/render/text_layout.h"

namespace fl {

struct style;

class TextStyle {
 public:
  constexpr TextStyle In(const Color& ink) const {
    TextStyle s = *this;
    s.color_ = ink;
    return s;
  }
  constexpr TextStyle Bold() const { return Weighted(FontStyle::Bold); }
  constexpr TextStyle Regular() const { return Weighted(FontStyle::Normal); }
  constexpr TextStyle Left() const { return Aligned(TextAnchor::MiddleLeft); }
  constexpr TextStyle Right() const { return Aligned(TextAnchor::MiddleRight); }
  constexpr TextStyle Top() const { return Aligned(TextAnchor::UpperCenter); }
  constexpr TextStyle TopLeft() const { return Aligned(TextAnchor::UpperLeft); }

  constexpr float size() const { return size_; }
  constexpr TextAnchor align() const { return align_; }
  constexpr const Color& color() const { return color_; }
  constexpr FontStyle weight() const { return weight_; }

 private:
  friend struct style;
  constexpr TextStyle(float size, FontStyle weight) : size_(size), weight_(weight) {}
  constexpr TextStyle Weighted(FontStyle weight) const {
    TextStyle s = *this;
    s.weight_ = weight;
    return s;
  }
  constexpr TextStyle Aligned(TextAnchor align) const {
    TextStyle s = *this;
    s.align_ = align;
    return s;
  }

  float size_;
  TextAnchor align_ = TextAnchor::MiddleCenter;
  Color color_ = palette::kText;
  FontStyle weight_;
};

// Named like a namespace, since it is used as one: `style::kTitle`.
struct style {
  style() = delete;

  // Small print: a date or a count under a line, an address, a side note.
  static constexpr TextStyle kFine{18, FontStyle::Normal};
  static constexpr TextStyle kSmall{20, FontStyle::Normal};
  // Captions and hints under what they explain.
  static constexpr TextStyle kCaption{22, FontStyle::Normal};
  static constexpr TextStyle kCaptionPlus{23, FontStyle::Normal};
  // Labels of fields, rows and column heads.
  static constexpr TextStyle kLabel{24, FontStyle::Normal};
  static constexpr TextStyle kLabelPlus{25, FontStyle::Normal};
  // Running text: a message, a tip, a row of a list.
  static constexpr TextStyle kBody{26, FontStyle::Normal};
  static constexpr TextStyle kBodyLarge{28, FontStyle::Normal};
  // The words on a button.
  static constexpr TextStyle kButton{30, FontStyle::Bold};
  static constexpr TextStyle kButtonLarge{32, FontStyle::Bold};
  // The head of a part of a screen, a question put to the player.
  static constexpr TextStyle kSubheading{34, FontStyle::Bold};
  static constexpr TextStyle kSubheadingLarge{36, FontStyle::Bold};
  static constexpr TextStyle kHeadingSmall{38, FontStyle::Bold};
  static constexpr TextStyle kHeading{40, FontStyle::Bold};
  static constexpr TextStyle kHeadingLarge{42, FontStyle::Bold};
  // The name of a screen or a window.
  static constexpr TextStyle kTitleSmall{44, FontStyle::Bold};
  static constexpr TextStyle kTitleSmallPlus{46, FontStyle::Bold};
  static constexpr TextStyle kTitle{48, FontStyle::Bold};
  // A figure read at a glance: a number being dialled, a balance.
  static constexpr TextStyle kNumberSmall{52, FontStyle::Bold};
  static constexpr TextStyle kBanner{54, FontStyle::Bold};
  static constexpr TextStyle kBannerPlus{56, FontStyle::Bold};
  static constexpr TextStyle kNumber{58, FontStyle::Bold};
  // A sign: an arrow, a symbol on a key, a machine's lettering.
  static constexpr TextStyle kSign{60, FontStyle::Bold};
  static constexpr TextStyle kSignPlus{62, FontStyle::Bold};
  // Big type that fills a screen of its own: a menu's title, a win, an alarm.
  static constexpr TextStyle kDisplay{64, FontStyle::Bold};
  static constexpr TextStyle kDisplayLarge{72, FontStyle::Bold};
  static constexpr TextStyle kPoster{96, FontStyle::Bold};
  static constexpr TextStyle kHuge{118, FontStyle::Bold};
  static constexpr TextStyle kHugePlus{120, FontStyle::Bold};
  static constexpr TextStyle kGameTitle{150, FontStyle::Bold};
  // The clock that fills the screen while the player sleeps.
  static constexpr TextStyle kClock{200, FontStyle::Bold};

  // A symbol on a round button, a little under half the button's side, so it grows with it.
  static constexpr TextStyle Glyph(float buttonSide) { return {buttonSide * 0.45f, FontStyle::Bold}; }
};

}  // namespace fl
