#pragma once
// What the sprite groups share: the palette, the tiles behind icons and glyph drawing with a soft
// drop shadow.
#include "content/assets/draw/canvas.h"

namespace fl::assets {

namespace palette {
inline constexpr Rgba kRed = Hex(0xef476f);
inline constexpr Rgba kCoral = Hex(0xff6b6b);
inline constexpr Rgba kOrange = Hex(0xff9f1c);
inline constexpr Rgba kYellow = Hex(0xffd166);
inline constexpr Rgba kGreen = Hex(0x06d6a0);
inline constexpr Rgba kLeaf = Hex(0x52b788);
inline constexpr Rgba kTeal = Hex(0x2ec4b6);
inline constexpr Rgba kSky = Hex(0x4cc9f0);
inline constexpr Rgba kBlue = Hex(0x4361ee);
inline constexpr Rgba kNavy = Hex(0x1d3557);
inline constexpr Rgba kPurple = Hex(0x7b2cbf);
inline constexpr Rgba kViolet = Hex(0x9b5de5);
inline constexpr Rgba kPink = Hex(0xf15bb5);
inline constexpr Rgba kBrown = Hex(0x8d5524);
inline constexpr Rgba kCream = Hex(0xfff3e0);
inline constexpr Rgba kGrey = Hex(0x8d99ae);
inline constexpr Rgba kSilver = Hex(0xdfe3ea);
}  // namespace palette

template <class F>
ImageData Draw(int width, int height, float unit, F&& paint) {
  Canvas c(width, height, unit);
  paint(c);
  return c.Image();
}

template <class F>
ImageData DrawIcon(int size, F&& paint) {
  return Draw(size, size, static_cast<float>(size), paint);
}

// The rounded square behind app icons: shadow, gradient body and a soft sheen at the top.
void AppTile(Canvas& c, Rgba top, Rgba bottom);
// The round badge behind need icons.
void RoundTile(Canvas& c, Rgba top, Rgba bottom);

// Shapes in one colour over one soft shadow: every shadow goes down before any fill.
template <class... S>
void Glyphs(Canvas& c, Rgba colour, const S&... shapes) {
  (c.Shadow(shapes, {0.0f, 0.014f}, 3.5f, 0.2f), ...);
  (c.Fill(shapes, colour), ...);
}

// A shape lit from above: lighter at its top, darker at its foot; the look of object drawings.
template <class S>
void Lit(Canvas& c, const S& shape, Rgba colour, float contrast = 0.15f) {
  const Box b = shape.Bounds();
  c.Fill(shape, Vertical(b.y0, Shade(colour, contrast), b.y1, Shade(colour, -contrast)));
}

}  // namespace fl::assets
