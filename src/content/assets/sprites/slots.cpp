// The seven symbols of the slot machine's reels.
#include <cmath>

#include "content/assets/recipes.h"
#include "content/assets/sprites/common.h"

namespace fl::assets {

namespace {

// Shared by the drawing functions and SlotSprites, so the recipes cannot disagree with the images.
constexpr int kSlotSize = 128;

// The vein is turned by the same angle as the leaf and stops at 0.08 of its 0.1 half length, so it
// stays inside at any size. The gradient neither turns nor scales.
void Leaf(Canvas& c, V2 at, float angle, float size = 1.0f) {
  const Ellipse leaf{at, {0.1f * size, 0.045f * size}, angle};
  c.Fill(leaf, Vertical(at.y - 0.05f, Hex(0x74c69d), at.y + 0.05f, Hex(0x2d6a4f)));
  c.Fill(Capsule{at - Rotate({0.08f * size, 0}, angle), at + Rotate({0.08f * size, 0}, angle), 0.005f},
         WithAlpha(Hex(0x1b4332), 0.5f));
}

// Everything is measured in radii, so the light sits at the same place on a fruit of any size. The
// gradient's centre is 0.53 r up and to the left, which puts the far rim 1.53 r away; a gradient
// radius of 1.5 r therefore reaches the dark colour just about there.
void Fruit(Canvas& c, const Circle& f, Rgba light, Rgba dark) {
  c.Shadow(f, {0, 0.02f}, 4.0f, 0.25f);
  c.Fill(f, Radial(f.c - V2(f.r * 0.35f, f.r * 0.4f), f.r * 1.5f, light, dark));
  c.Fill(Ellipse{f.c - V2(f.r * 0.35f, f.r * 0.45f), {f.r * 0.3f, f.r * 0.18f}, -0.6f}, WithAlpha(kWhite, 0.5f), 2.0f);
}

ImageData Cherry(int) {
  return DrawIcon(kSlotSize, [](Canvas& c) {
    const Rgba stem = Hex(0x40916c);
    // Both stems meet at (0.58, 0.18). Their lower ends lie inside the fruits and are hidden
    // because the fruits are painted later.
    c.Fill(Stroke{QuadPoints({0.35f, 0.55f}, {0.4f, 0.3f}, {0.58f, 0.18f}), 0.016f}, stem);
    c.Fill(Stroke{QuadPoints({0.66f, 0.6f}, {0.62f, 0.35f}, {0.58f, 0.18f}), 0.016f}, stem);
    Leaf(c, {0.68f, 0.2f}, -0.3f);
    Fruit(c, {{0.35f, 0.64f}, 0.16f}, Hex(0xff5d73), Hex(0xa4133c));
    Fruit(c, {{0.66f, 0.69f}, 0.15f}, Hex(0xff5d73), Hex(0xa4133c));
  });
}

ImageData Plum(int) {
  return DrawIcon(kSlotSize, [](Canvas& c) {
    c.Fill(Capsule{{0.5f, 0.3f}, {0.54f, 0.18f}, 0.016f}, Hex(0x6f4518));
    Leaf(c, {0.64f, 0.2f}, 0.3f);
    const Ellipse plum{{0.5f, 0.56f}, {0.28f, 0.3f}};
    c.Shadow(plum, {0, 0.02f}, 4.0f, 0.25f);
    c.Fill(plum, Radial({0.4f, 0.44f}, 0.45f, Hex(0xc77dff), Hex(0x5a189a)));
    // The crease is part of a circle centred right of the plum's middle, so it bulges to the left,
    // reaching x = 0.46 at y = 0.52.
    c.Fill(Arc{{0.68f, 0.52f}, 0.22f, 0.75f * kPi, 1.2f * kPi, 0.012f}, WithAlpha(Hex(0x3c096c), 0.6f));
    c.Fill(Ellipse{{0.4f, 0.42f}, {0.08f, 0.05f}, -0.7f}, WithAlpha(kWhite, 0.45f), 2.0f);
  });
}

ImageData Lemon(int) {
  return DrawIcon(kSlotSize, [](Canvas& c) {
    const float turn = -0.35f;
    const V2 o{0.5f, 0.55f};
    // The end circles sit 0.31 along the turned axis and stick out to 0.355, past the ellipse's
    // 0.32, as the lemon's two tips. Joining the three shapes gives them one shadow and one
    // gradient, with no seams where they overlap.
    const Union lemon{Ellipse{o, {0.32f, 0.23f}, turn}, Union{Circle{o + Rotate({0.31f, 0}, turn), 0.045f},
                                                              Circle{o + Rotate({-0.31f, 0}, turn), 0.045f}}};
    c.Shadow(lemon, {0, 0.02f}, 4.0f, 0.25f);
    c.Fill(lemon, Radial({0.42f, 0.45f}, 0.45f, Hex(0xfff275), Hex(0xf2b705)));
    c.Fill(Ellipse{{0.42f, 0.45f}, {0.1f, 0.04f}, turn}, WithAlpha(kWhite, 0.5f), 2.0f);
    Leaf(c, {0.73f, 0.3f}, -0.9f, 0.8f);
  });
}

ImageData Diamond(int) {
  return DrawIcon(kSlotSize, [](Canvas& c) {
    const V2 a{0.18f, 0.38f}, b{0.34f, 0.2f}, cc{0.66f, 0.2f}, d{0.82f, 0.38f}, p{0.5f, 0.86f};
    const V2 l{0.4f, 0.38f}, r{0.6f, 0.38f};
    // The six facets below share these corners and together fill this outline exactly. A corner
    // moved in the list of points moves in all of them.
    const Polygon whole{{a, b, cc, d, p}};
    c.Shadow(whole, {0, 0.02f}, 4.0f, 0.3f);
    c.Fill(Polygon{{b, cc, r, l}}, Hex(0xcaf0f8));
    c.Fill(Polygon{{a, b, l}}, Hex(0x90e0ef));
    c.Fill(Polygon{{cc, d, r}}, Hex(0x48cae4));
    c.Fill(Polygon{{a, l, p}}, Hex(0x00b4d8));
    c.Fill(Polygon{{l, r, p}}, Hex(0x0096c7));
    c.Fill(Polygon{{r, d, p}}, Hex(0x0077b6));
    c.Fill(Outline{whole, 0.006f}, WithAlpha(kWhite, 0.6f));
    c.Fill(Polygon{StarPoints({0.3f, 0.3f}, 0.08f, 0.018f, 4, 0)}, kWhite);
  });
}

ImageData BellSymbol(int) {
  return DrawIcon(kSlotSize, [](Canvas& c) {
    std::vector<V2> pts = CubicPoints({0.5f, 0.2f}, {0.3f, 0.2f}, {0.34f, 0.62f}, {0.2f, 0.72f});
    const std::vector<V2> right = CubicPoints({0.8f, 0.72f}, {0.66f, 0.62f}, {0.7f, 0.2f}, {0.5f, 0.2f});
    // The left side runs down from the top and the right side runs back up to it, so the last
    // point of right would repeat the first of pts. Its first point is left out too; the lip,
    // painted later from y = 0.685 to 0.775, covers the bottom edge there.
    pts.insert(pts.end(), right.begin() + 1, right.end() - 1);
    const Polygon body{pts};
    const RoundRect lip{{0.5f, 0.73f}, {0.31f, 0.045f}, 0.045f};
    c.Shadow(Union{body, lip}, {0, 0.02f}, 4.0f, 0.28f);
    // The clapper and the knob come before the body and the lip, which hide the parts that should
    // look tucked behind them.
    c.Fill(Circle{{0.5f, 0.8f}, 0.065f}, Hex(0xb5838d));
    c.Fill(Circle{{0.5f, 0.17f}, 0.045f}, Hex(0xe09f3e));
    c.Fill(body, Linear({0.25f, 0}, Hex(0xffe169), {0.78f, 0}, Hex(0xd68c00)));
    c.Fill(lip, Vertical(0.69f, Hex(0xffd166), 0.78f, Hex(0xc77d00)));
    c.Fill(Capsule{{0.4f, 0.3f}, {0.34f, 0.6f}, 0.025f}, WithAlpha(kWhite, 0.45f), 2.0f);
  });
}

ImageData Orange(int) {
  return DrawIcon(kSlotSize, [](Canvas& c) {
    c.Fill(Capsule{{0.5f, 0.27f}, {0.52f, 0.2f}, 0.014f}, Hex(0x6f4518));
    const Circle orange{{0.5f, 0.56f}, 0.3f};
    Fruit(c, orange, Hex(0xffc971), Hex(0xe85d04));
    // 7 and 24 share no factor, so (i * 7) % 24 takes each value from 0 to 23 once and every pore
    // gets its own distance: i = 1 gives 0.114, i = 2 gives 0.178. The largest is 0.261, inside
    // the radius of 0.3. Turning 2.4 radians a step keeps neighbours in the sequence apart.
    for (int i = 0; i < 24; ++i) {
      const V2 at = Polar(orange.c, 0.05f + 0.22f * ((i * 7) % 24) / 24.0f, i * 2.4f);
      c.Fill(Circle{at, 0.006f}, WithAlpha(Hex(0xb84a00), 0.35f));
    }
    Leaf(c, {0.62f, 0.22f}, 0.4f);
  });
}

ImageData Seven(int) {
  return DrawIcon(kSlotSize, [](Canvas& c) {
    const Polygon seven{
        {{0.27f, 0.2f}, {0.75f, 0.2f}, {0.75f, 0.31f}, {0.53f, 0.82f}, {0.37f, 0.82f}, {0.59f, 0.32f}, {0.27f, 0.32f}}};
    c.Shadow(seven, {0, 0.025f}, 4.0f, 0.3f);
    // The grown shape goes first, so the red one on top leaves a gold rim 0.03 wide.
    c.Fill(Inflate{seven, 0.03f}, Vertical(0.18f, Hex(0xffe169), 0.86f, Hex(0xd68c00)));
    c.Fill(seven, Vertical(0.2f, Hex(0xff4d6d), 0.82f, Hex(0xa4133c)));
    // Meet keeps the shine to where the strip and the digit overlap, the top 0.05 of the seven.
    c.Fill(Meet{seven, RectFrom(0.2f, 0.2f, 0.8f, 0.25f)}, WithAlpha(kWhite, 0.35f));
  });
}

}  // namespace

std::vector<ImageRecipe> SlotSprites() {
  return OfSize(kSlotSize, kSlotSize,
                {
                    {"SlotCherry", Cherry},
                    {"SlotPlum", Plum},
                    {"SlotLemon", Lemon},
                    {"SlotDiamond", Diamond},
                    {"SlotBell", BellSymbol},
                    {"SlotOrange", Orange},
                    {"SlotSeven", Seven},
                });
}

}  // namespace fl::assets
