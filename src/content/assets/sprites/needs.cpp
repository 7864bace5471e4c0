// The four need icons of the heads-up display: round badges with a white glyph.
#include "content/assets/recipes.h"
#include "content/assets/sprites/common.h"

namespace fl::assets {

namespace {

// Used both for drawing and for the recipe list, which keeps the two sizes equal.
constexpr int kNeedSize = 128;

ImageData Hunger(int) {
  return DrawIcon(kNeedSize, [](Canvas& c) {
    RoundTile(c, Hex(0xffb347), Hex(0xf3722c));
    // Fork: three tines over a neck, then the handle.
    const Capsule t1{{0.33f, 0.25f}, {0.33f, 0.4f}, 0.022f};
    const Capsule t2{{0.4f, 0.25f}, {0.4f, 0.4f}, 0.022f};
    const Capsule t3{{0.47f, 0.25f}, {0.47f, 0.4f}, 0.022f};
    // The neck spans x = 0.33 to 0.47, the centre lines of the outer tines, and overlaps the ends
    // of the tines and the handle so that no gap shows.
    const RoundRect neck{{0.4f, 0.42f}, {0.07f, 0.045f}, 0.04f};
    const Capsule handle{{0.4f, 0.45f}, {0.4f, 0.76f}, 0.035f};
    // Knife: a rounded blade and a handle.
    const Polygon blade{{{0.6f, 0.5f}, {0.6f, 0.28f}, {0.64f, 0.23f}, {0.69f, 0.3f}, {0.69f, 0.5f}}};
    const Capsule knifeHandle{{0.645f, 0.5f}, {0.645f, 0.76f}, 0.035f};
    Glyphs(c, kWhite, t1, t2, t3, neck, handle, blade, knifeHandle);
  });
}

ImageData Toilet(int) {
  return DrawIcon(kNeedSize, [](Canvas& c) {
    RoundTile(c, Hex(0x56cfe1), Hex(0x0077b6));
    const RoundRect tank{{0.4f, 0.34f}, {0.11f, 0.12f}, 0.03f};
    const RoundRect seat{{0.52f, 0.5f}, {0.22f, 0.04f}, 0.04f};
    // The straight edge that closes the curve lies at y = 0.52, hidden by the seat, which reaches
    // 0.54. The curve bottoms out at 0.64, so the foot, starting at 0.62, overlaps it.
    const Polygon bowl{CubicPoints({0.3f, 0.52f}, {0.32f, 0.68f}, {0.68f, 0.68f}, {0.74f, 0.52f})};
    const Polygon foot{{{0.44f, 0.62f}, {0.58f, 0.62f}, {0.6f, 0.76f}, {0.42f, 0.76f}}};
    const RoundRect lever{{0.39f, 0.27f}, {0.045f, 0.015f}, 0.015f};
    Glyphs(c, kWhite, tank, seat, bowl, foot);
    // The lever lies on the white tank, so it has its own colour and must be painted after the
    // glyph.
    c.Fill(lever, Hex(0x0096c7));
  });
}

ImageData Sleep(int) {
  return DrawIcon(kNeedSize, [](Canvas& c) {
    RoundTile(c, Hex(0x7b6cf6), Hex(0x3a0ca3));
    // The second circle bites into the upper right of the first and leaves a crescent. Both stars
    // just clear the first circle's radius of 0.22: the nearer one is 0.27 from its centre and
    // 0.045 in radius, which leaves 0.225.
    const Cut moon{Circle{{0.46f, 0.52f}, 0.22f}, Circle{{0.56f, 0.44f}, 0.19f}};
    const Polygon star1{StarPoints({0.66f, 0.3f}, 0.07f, 0.03f, 5, -kPi / 2)};
    const Polygon star2{StarPoints({0.73f, 0.52f}, 0.045f, 0.019f, 5, -kPi / 2)};
    Glyphs(c, kWhite, moon, star1, star2);
  });
}

// A tip 2.1 r above the centre, then an arc from the right side round the bottom to the left. The
// arc's ends lie 0.17 pi above the horizontal, close to where lines from the tip touch the circle
// (about 0.16 pi), so the straight sides run into the curve without a visible corner.
Polygon Drop(V2 c, float r) {
  std::vector<V2> pts{{c.x, c.y - r * 2.1f}};
  for (int i = 0; i <= 20; ++i) pts.push_back(Polar(c, r, -kPi * 0.17f + kPi * 1.34f * i / 20));
  return Polygon{std::move(pts)};
}

ImageData Shower(int) {
  return DrawIcon(kNeedSize, [](Canvas& c) {
    RoundTile(c, Hex(0x48cae4), Hex(0x0096c7));
    // y grows downwards, so angles from pi to 2 pi are the upper half of a circle. The pipe leaves
    // the top of the wall piece at (0.3, 0.38) and bends over, and the head is a dome with its
    // flat side down.
    const Arc pipe{{0.42f, 0.38f}, 0.12f, kPi, 1.75f * kPi, 0.03f};
    const Capsule down{{0.54f, 0.3f}, {0.54f, 0.35f}, 0.03f};
    const Polygon head{SectorShape({0.54f, 0.45f}, 0.15f, kPi, 2 * kPi)};
    const Capsule wall{{0.3f, 0.38f}, {0.3f, 0.5f}, 0.03f};
    Glyphs(c, kWhite, pipe, down, head, wall, Drop({0.45f, 0.63f}, 0.025f), Drop({0.54f, 0.7f}, 0.025f),
           Drop({0.63f, 0.63f}, 0.025f), Drop({0.5f, 0.79f}, 0.02f), Drop({0.6f, 0.79f}, 0.02f));
  });
}

}  // namespace

std::vector<ImageRecipe> NeedSprites() {
  return OfSize(kNeedSize, kNeedSize,
                {{"NeedHunger", Hunger}, {"NeedToilet", Toilet}, {"NeedSleep", Sleep}, {"NeedShower", Shower}});
}

}  // namespace fl::assets
