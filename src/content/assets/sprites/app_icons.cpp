// Launcher icons of the phone and the desktop: a coloured rounded tile with a white glyph.
#include "content/assets/recipes.h"
#include "content/assets/sprites/common.h"

namespace fl::assets {

namespace {

// Shapes are placed in fractions of the side, with y growing downwards, so a radius of 0.25 covers
// 32 pixels here and the drawings do not depend on this number.
constexpr int kIconSize = 128;

// Three corners on a circle of radius r around c. The start angle 0 puts one corner on the right,
// so the triangle points that way.
Polygon PlayTriangle(V2 c, float r) { return Polygon{RegularPoints(c, r, 3, 0)}; }

// Like the other icons here, it is painted back to front: the tile, the white glyph, then details
// in the tile's own colours that look like holes cut through the white.
ImageData Bank(int) {
  return DrawIcon(kIconSize, [](Canvas& c) {
    const Rgba top = Hex(0x57cc99), bottom = Hex(0x2d6a4f);
    AppTile(c, top, bottom);
    const Polygon roof{{{0.24f, 0.37f}, {0.5f, 0.21f}, {0.76f, 0.37f}}};
    const RoundRect beam = RectFrom(0.26f, 0.38f, 0.74f, 0.43f, 0.01f);
    // Four columns, each 0.06 wide, laid out symmetrically about x = 0.5: the outer edges are at
    // 0.3 and 0.7.
    const RoundRect c1 = RectFrom(0.3f, 0.45f, 0.36f, 0.66f, 0.01f);
    const RoundRect c2 = RectFrom(0.41f, 0.45f, 0.47f, 0.66f, 0.01f);
    const RoundRect c3 = RectFrom(0.53f, 0.45f, 0.59f, 0.66f, 0.01f);
    const RoundRect c4 = RectFrom(0.64f, 0.45f, 0.7f, 0.66f, 0.01f);
    const RoundRect base = RectFrom(0.24f, 0.68f, 0.76f, 0.75f, 0.015f);
    Glyphs(c, kWhite, roof, beam, c1, c2, c3, c4, base);
    // A blend of the two tile colours, because the dot sits where the gradient shows neither of
    // its ends.
    c.Fill(Circle{{0.5f, 0.315f}, 0.035f}, Mix(top, bottom, 0.4f));
  });
}

ImageData Messages(int) {
  return DrawIcon(kIconSize, [](Canvas& c) {
    const Rgba top = Hex(0x56ccf2), bottom = Hex(0x2f80ed);
    AppTile(c, top, bottom);
    // The tail's upper corners lie inside the rounded body, and the union turns both into one
    // shape before Glyphs draws it.
    const Union bubble{RoundRect{{0.5f, 0.46f}, {0.25f, 0.18f}, 0.11f},
                       Polygon{{{0.33f, 0.58f}, {0.29f, 0.73f}, {0.47f, 0.61f}}}};
    Glyphs(c, kWhite, bubble);
    for (const float x : {0.39f, 0.5f, 0.61f}) c.Fill(Circle{{x, 0.46f}, 0.032f}, bottom);
  });
}

ImageData Market(int) {
  return DrawIcon(kIconSize, [](Canvas& c) {
    const Rgba top = Hex(0xffc857), bottom = Hex(0xe76f51);
    AppTile(c, top, bottom);
    const Polygon bag{{{0.29f, 0.4f}, {0.71f, 0.4f}, {0.75f, 0.76f}, {0.25f, 0.76f}}};
    // From pi to 2 pi is the upper half of the circle, as y grows downwards. The centre lies 0.01
    // below the bag's top edge, so the handle's ends meet the bag.
    const Arc handle{{0.5f, 0.41f}, 0.11f, kPi, 2 * kPi, 0.025f};
    Glyphs(c, kWhite, bag, handle);
    c.Fill(Circle{{0.42f, 0.47f}, 0.02f}, bottom);
    c.Fill(Circle{{0.58f, 0.47f}, 0.02f}, bottom);
    // These angles lie in the lower half, so the arc curves like a smile beneath the two dots.
    c.Fill(Arc{{0.5f, 0.55f}, 0.09f, 0.15f * kPi, 0.85f * kPi, 0.02f}, bottom);
  });
}

ImageData Clips(int) {
  return DrawIcon(kIconSize, [](Canvas& c) {
    const Rgba top = Hex(0x2ec4b6), bottom = Hex(0x11766d);
    AppTile(c, top, bottom);
    const RoundRect card{{0.47f, 0.5f}, {0.15f, 0.25f}, 0.05f};
    const Polygon heart = HeartShape({0.69f, 0.66f}, 0.085f);
    Glyphs(c, kWhite, card, heart);
    // Centred near the middle of the card. It must follow Glyphs, or the white card would cover
    // it.
    c.Fill(PlayTriangle({0.485f, 0.5f}, 0.075f), bottom);
    // The same centre as the white heart but a smaller radius, which leaves a white rim of about
    // 0.03. Move both hearts together.
    c.Fill(HeartShape({0.69f, 0.66f}, 0.055f), Hex(0xff4d6d));
  });
}

ImageData Music(int) {
  return DrawIcon(kIconSize, [](Canvas& c) {
    AppTile(c, Hex(0xff70a6), Hex(0xd0006f));
    const Capsule stem1{{0.41f, 0.33f}, {0.41f, 0.64f}, 0.024f};
    // The second note is the first moved by 0.26 right and 0.06 up. The heads below use the same
    // offset, and the beam slopes to match.
    const Capsule stem2{{0.67f, 0.27f}, {0.67f, 0.58f}, 0.024f};
    const Polygon beam{{{0.39f, 0.3f}, {0.69f, 0.22f}, {0.69f, 0.31f}, {0.39f, 0.39f}}};
    const Ellipse head1{{0.35f, 0.66f}, {0.075f, 0.055f}, -0.4f};
    const Ellipse head2{{0.61f, 0.6f}, {0.075f, 0.055f}, -0.4f};
    Glyphs(c, kWhite, stem1, stem2, beam, head1, head2);
  });
}

ImageData Browser(int) {
  return DrawIcon(kIconSize, [](Canvas& c) {
    const Rgba top = Hex(0x8e9efc), bottom = Hex(0x4361ee);
    AppTile(c, top, bottom);
    const Circle globe{{0.5f, 0.5f}, 0.26f};
    Glyphs(c, kWhite, globe);
    const Rgba line = Mix(top, bottom, 0.6f);
    // A little smaller than the globe's radius of 0.26, so the meridian stays within the white
    // disc.
    c.Fill(Outline{Ellipse{{0.5f, 0.5f}, {0.11f, 0.255f}}, 0.014f}, line);
    c.Fill(Capsule{{0.5f, 0.25f}, {0.5f, 0.75f}, 0.014f}, line);
    c.Fill(Capsule{{0.25f, 0.5f}, {0.75f, 0.5f}, 0.014f}, line);
    // The line is drawn too long and cut by a circle just inside the globe. At 0.13 above the
    // centre the circle leaves a half width of about 0.21, so x runs from 0.29 to 0.71.
    c.Fill(Meet{Capsule{{0.2f, 0.37f}, {0.8f, 0.37f}, 0.013f}, Circle{{0.5f, 0.5f}, 0.25f}}, line);
    c.Fill(Meet{Capsule{{0.2f, 0.63f}, {0.8f, 0.63f}, 0.013f}, Circle{{0.5f, 0.5f}, 0.25f}}, line);
  });
}

ImageData Video(int) {
  return DrawIcon(kIconSize, [](Canvas& c) {
    const Rgba top = Hex(0xff6b6b), bottom = Hex(0xc1121f);
    AppTile(c, top, bottom);
    const RoundRect body{{0.44f, 0.53f}, {0.19f, 0.14f}, 0.04f};
    // The lens begins at x = 0.61, inside the body's right edge at 0.63, so the two join without a
    // gap.
    const Polygon lens{{{0.61f, 0.52f}, {0.76f, 0.42f}, {0.76f, 0.64f}, {0.61f, 0.56f}}};
    Glyphs(c, kWhite, body, lens, Circle{{0.35f, 0.32f}, 0.065f}, Circle{{0.51f, 0.32f}, 0.065f});
    // The hubs repeat the centres of the two white reels above and must move with them.
    c.Fill(Circle{{0.35f, 0.32f}, 0.025f}, bottom);
    c.Fill(Circle{{0.51f, 0.32f}, 0.025f}, bottom);
    c.Fill(Circle{{0.33f, 0.5f}, 0.022f}, Hex(0xffd166));
  });
}

ImageData Stream(int) {
  return DrawIcon(kIconSize, [](Canvas& c) {
    AppTile(c, Hex(0xa06cd5), Hex(0x5a189a));
    const V2 o{0.5f, 0.5f};
    // Waves leave a central dot on both sides. The left arcs are centred on the angle pi and the
    // right ones on 0, with equal spans, so the halves mirror each other.
    Glyphs(c, kWhite, Circle{o, 0.06f}, Arc{o, 0.14f, 0.72f * kPi, 1.28f * kPi, 0.026f},
           Arc{o, 0.23f, 0.74f * kPi, 1.26f * kPi, 0.026f}, Arc{o, 0.14f, -0.28f * kPi, 0.28f * kPi, 0.026f},
           Arc{o, 0.23f, -0.26f * kPi, 0.26f * kPi, 0.026f});
  });
}

ImageData Store(int) {
  return DrawIcon(kIconSize, [](Canvas& c) {
    const Rgba top = Hex(0x5c677d), bottom = Hex(0x22223b);
    AppTile(c, top, bottom);
    // Union joins two shapes, so three parts need nesting: a wide bar and two round grips,
    // together a game controller.
    const Union body{Union{RoundRect{{0.5f, 0.49f}, {0.27f, 0.12f}, 0.11f}, Circle{{0.31f, 0.58f}, 0.1f}},
                     Circle{{0.69f, 0.58f}, 0.1f}};
    Glyphs(c, kWhite, body);
    const Rgba ink = bottom;
    // Two bars with swapped half sizes cross at one centre and form the plus of the direction pad.
    c.Fill(RoundRect{{0.34f, 0.51f}, {0.06f, 0.019f}, 0.008f}, ink);
    c.Fill(RoundRect{{0.34f, 0.51f}, {0.019f, 0.06f}, 0.008f}, ink);
    c.Fill(Circle{{0.64f, 0.47f}, 0.027f}, Hex(0xef476f));
    c.Fill(Circle{{0.7f, 0.53f}, 0.027f}, Hex(0x06d6a0));
  });
}

ImageData Casino(int) {
  return DrawIcon(kIconSize, [](Canvas& c) {
    AppTile(c, Hex(0xffd60a), Hex(0xe85d04));
    const V2 o{0.5f, 0.5f};
    const float turn = 0.22f;
    const RoundRect die{o, {0.2f, 0.2f}, 0.055f, turn};
    Glyphs(c, kWhite, die);
    const Rgba pip = Hex(0xd00000);
    // The pips are laid out around the origin of an upright die, turned by the same angle as the
    // die and then moved to its centre. Turning only one of the two would leave the pips crooked
    // on the face.
    for (const V2 p : {V2{0, 0}, V2{-0.1f, -0.1f}, V2{0.1f, 0.1f}, V2{0.1f, -0.1f}, V2{-0.1f, 0.1f}}) {
      c.Fill(Circle{o + Rotate(p, turn), 0.032f}, pip);
    }
  });
}

ImageData UpgradeIcon(int) {
  return DrawIcon(kIconSize, [](Canvas& c) {
    const Rgba top = Hex(0x7f8c9a), bottom = Hex(0x3d4852);
    AppTile(c, top, bottom);
    const RoundRect chip{{0.5f, 0.5f}, {0.17f, 0.17f}, 0.03f};
    Glyphs(c, kWhite, chip);
    // Three pins on each side, at 0.41, 0.5 and 0.59. They are centred 0.21 from the middle and
    // reach 0.04 inwards, which ends exactly at the chip's edge, 0.17 from the middle.
    for (int i = -1; i <= 1; ++i) {
      const float d = 0.09f * i;
      c.Fill(RoundRect{{0.5f + d, 0.29f}, {0.018f, 0.04f}, 0.01f}, kWhite);
      c.Fill(RoundRect{{0.5f + d, 0.71f}, {0.018f, 0.04f}, 0.01f}, kWhite);
      c.Fill(RoundRect{{0.29f, 0.5f + d}, {0.04f, 0.018f}, 0.01f}, kWhite);
      c.Fill(RoundRect{{0.71f, 0.5f + d}, {0.04f, 0.018f}, 0.01f}, kWhite);
    }
    const Rgba arrow = Hex(0x2a9d8f);
    c.Fill(
        Polygon{
            {{0.5f, 0.38f}, {0.6f, 0.5f}, {0.54f, 0.5f}, {0.54f, 0.61f}, {0.46f, 0.61f}, {0.46f, 0.5f}, {0.4f, 0.5f}}},
        arrow);
  });
}

ImageData WallpapersIcon(int) {
  return DrawIcon(kIconSize, [](Canvas& c) {
    AppTile(c, Hex(0xf9c74f), Hex(0x43aa8b));
    const RoundRect frame{{0.5f, 0.5f}, {0.26f, 0.2f}, 0.04f};
    Glyphs(c, kWhite, Outline{frame, 0.022f});
    // The hills are clipped to a slightly shrunken frame. Its lower edge is at 0.68, so the base
    // of the polygon at 0.69 is cut off and the rounded corners are respected.
    const Meet inside{Polygon{{{0.26f, 0.69f}, {0.41f, 0.45f}, {0.51f, 0.58f}, {0.6f, 0.48f}, {0.74f, 0.69f}}},
                      Inflate{frame, -0.02f}};
    c.Fill(inside, kWhite);
    c.Fill(Circle{{0.62f, 0.39f}, 0.045f}, kWhite);
  });
}

}  // namespace

// The size given here must equal the one each function passes to DrawIcon, so both use kIconSize.
std::vector<ImageRecipe> AppIconSprites() {
  return OfSize(kIconSize, kIconSize,
                {
                    {"AppBank", Bank},
                    {"AppMessages", Messages},
                    {"AppMarket", Market},
                    {"AppClips", Clips},
                    {"AppMusic", Music},
                    {"AppBrowser", Browser},
                    {"AppVideo", Video},
                    {"AppStream", Stream},
                    {"AppStore", Store},
                    {"AppCasino", Casino},
                    {"AppUpgrade", UpgradeIcon},
                    {"AppWallpapers", WallpapersIcon},
                });
}

}  // namespace fl::assets
