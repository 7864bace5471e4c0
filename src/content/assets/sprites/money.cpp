// Money: a dollar bill, a banded stack of them and a coin.
#include <cmath>

#include "content/assets/recipes.h"
#include "content/assets/sprites/common.h"

namespace fl::assets {

namespace {

constexpr Rgba kBill = Hex(0x85bb65), kBillDark = Hex(0x3f6e2d), kBillLight = Hex(0xc7e3b5);

// The dollar sign as two strokes: a sine-wave S and the bar through it.
void DollarSign(Canvas& c, V2 at, float size, Rgba colour) {
  std::vector<V2> s;
  for (int i = 0; i <= 32; ++i) {
    // u runs from -1.35 to 1.35 down the sign. The sine is 0.89 at the top, -1 at u = -0.5, 1 at u
    // = 0.5 and -0.89 at the bottom, so the line starts upper right and ends lower left, as an S
    // does.
    const float u = -1.35f + 2.7f * i / 32;
    s.push_back({at.x + 0.6f * size * std::sin(kPi * u), at.y + 0.8f * size * u});
  }
  c.Fill(Stroke{s, size * 0.16f}, colour);
  // The bar reaches 1.3 * size each way, past the ends of the S at 1.08 * size.
  c.Fill(Capsule{{at.x, at.y - size * 1.3f}, {at.x, at.y + size * 1.3f}, size * 0.1f}, colour);
}

// Line widths and ornaments scale with half.y, so one routine serves both the full bill and the
// smaller face on the stack. Only the bill's width and the rings' sideways places follow half.x.
void BillFace(Canvas& c, V2 centre, V2 half) {
  const RoundRect bill{centre, half, half.y * 0.06f};
  c.Fill(bill, Vertical(centre.y - half.y, Shade(kBill, 0.12f), centre.y + half.y, Shade(kBill, -0.08f)));
  c.Fill(Outline{Inflate{bill, -half.y * 0.12f}, half.y * 0.025f}, kBillDark);
  const Ellipse portrait{centre, {half.y * 0.5f, half.y * 0.68f}};
  c.Fill(portrait, kBillLight);
  c.Fill(Outline{portrait, half.y * 0.025f}, kBillDark);
  DollarSign(c, centre, half.y * 0.3f, kBillDark);
  for (const float sx : {-1.0f, 1.0f}) {
    for (const float sy : {-1.0f, 1.0f}) {
      const V2 at{centre.x + sx * half.x * 0.8f, centre.y + sy * half.y * 0.62f};
      c.Fill(Ring{at, half.y * 0.16f, half.y * 0.025f}, kBillDark);
    }
  }
  for (const float sx : {-1.0f, 1.0f}) {
    c.Fill(Ring{{centre.x + sx * half.x * 0.45f, centre.y}, half.y * 0.3f, half.y * 0.012f},
           WithAlpha(kBillDark, 0.5f));
  }
}

ImageData DollarBill(int) {
  // At 128 pixels a unit the canvas is 2 by 1 units, so these half sizes leave a margin of 0.06 on
  // every side.
  return Draw(256, 128, 128.0f, [](Canvas& c) { BillFace(c, {1.0f, 0.5f}, {0.94f, 0.44f}); });
}

ImageData DollarStack(int) {
  return DrawIcon(128, [](Canvas& c) {
    c.Fill(Ellipse{{0.5f, 0.8f}, {0.42f, 0.06f}}, WithAlpha(kBlack, 0.2f), 5.0f);
    // Painted from the bottom bill (y = 0.72) up to the top one (y = 0.52), so each leaves a strip
    // 0.025 high of the one before it showing. The alternating shades keep those strips apart.
    for (int k = 0; k < 9; ++k) {
      const float y = 0.72f - 0.025f * k;
      c.Fill(RoundRect{{0.5f, y}, {0.42f, 0.2f}, 0.015f}, k % 2 == 0 ? Shade(kBill, -0.2f) : Shade(kBill, 0.15f));
    }
    BillFace(c, {0.5f, 0.5f}, {0.42f, 0.2f});
    const RoundRect band = RectFrom(0.455f, 0.29f, 0.545f, 0.75f);
    c.Fill(band, Vertical(0.3f, Hex(0xfefae0), 0.75f, Hex(0xe9d8a6)));
    c.Fill(Outline{band, 0.006f}, Hex(0xbc6c25));
  });
}

ImageData CoinSprite(int) {
  return DrawIcon(64, [](Canvas& c) {
    const Circle coin{{0.5f, 0.5f}, 0.44f};
    c.Shadow(coin, {0, 0.03f}, 3.0f, 0.3f);
    c.Fill(coin, Radial({0.4f, 0.35f}, 0.6f, Hex(0xffe169), Hex(0xd68c00)));
    c.Fill(Ring{{0.5f, 0.5f}, 0.35f, 0.025f}, Hex(0xb36b00));
    DollarSign(c, {0.5f, 0.5f}, 0.16f, Hex(0xb36b00));
  });
}

}  // namespace

// The sizes repeat those the functions draw at, so change both together.
std::vector<ImageRecipe> MoneySprites() {
  return {
      {"DollarBill", DollarBill, 0, 256, 128},
      {"DollarStack", DollarStack, 0, 128, 128},
      {"Coin", CoinSprite, 0, 64, 64},
  };
}

}  // namespace fl::assets
