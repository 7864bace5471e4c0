// A label takes all of its named style, as turned by the modifiers: the size and weight of the
// step, where it sits in its box and its ink. A style is only made by the scale, so a screen cannot
// write a size, an anchor, an ink and a weight of its own.
#include <gtest/gtest.h>

#include <type_traits>

#include "kit/builder.h"
#include "kit/text_styles.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

namespace fl::test {
namespace {

static_assert(!std::is_aggregate_v<TextStyle>);
static_assert(!std::is_constructible_v<TextStyle, float, TextAnchor, Color, FontStyle>);
static_assert(!std::is_constructible_v<TextStyle, float>);
static_assert(!std::is_default_constructible_v<TextStyle>);

constexpr Color kInk = Color::FromBytes(10, 120, 200);

struct StyleCase {
  const char* name;
  TextStyle style;
  float size;
  TextAnchor align;
  Color color;
  FontStyle weight;
};

TEST(TextStyles, ALabelTakesTheWholeStyle) {
  const StyleCase cases[] = {
      {"plain caption", style::kCaption, 22, TextAnchor::MiddleCenter, palette::kText, FontStyle::Normal},
      {"button in ink", style::kButton.In(kInk), 30, TextAnchor::MiddleCenter, kInk, FontStyle::Bold},
      {"bold body at the left", style::kBody.Bold().Left().In(kInk), 26, TextAnchor::MiddleLeft, kInk, FontStyle::Bold},
      {"regular title at the right", style::kTitle.Regular().Right(), 48, TextAnchor::MiddleRight, palette::kText,
       FontStyle::Normal},
      {"label from the top", style::kLabel.Top(), 24, TextAnchor::UpperCenter, palette::kText, FontStyle::Normal},
      {"body from the top left", style::kBodyLarge.TopLeft(), 28, TextAnchor::UpperLeft, palette::kText,
       FontStyle::Normal},
      {"glyph on a round button", style::Glyph(100), 45, TextAnchor::MiddleCenter, palette::kText, FontStyle::Bold},
  };
  World world;
  Ui canvas = Ui::Canvas(world, "Canvas", 0);
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool localised : {false, true}) {
      Ui label = canvas.Child(c.name);
      if (localised) {
        label.Text({"Word", "Слово"}, c.style);
      } else {
        label.Words("Word", c.style);
      }
      const Label& l = label.label();
      EXPECT_FLOAT_EQ(l.fontSize, c.size);
      EXPECT_EQ(l.alignment, c.align);
      EXPECT_EQ(l.color, c.color);
      EXPECT_EQ(l.fontStyle, c.weight);
    }
  }
}

}  // namespace
}  // namespace fl::test
