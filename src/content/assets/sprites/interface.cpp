// Interface pieces: the stream card's back, verdict marks, the crosshair, player controls,
// toggles, badges and the pictures of the household minigames.
#include <algorithm>
#include <cmath>

#include "content/assets/random.h"
#include "content/assets/recipes.h"
#include "content/assets/sprites/common.h"

namespace fl::assets {

namespace {

// Draws the interface's pictures, some in full colour and others as white glyphs meant for
// tinting. The glyphs pass through Tintable, which paints the dark edges of all its shapes before
// any white, so overlapping parts merge without a dark line between them. The coloured pictures
// lay down their own shadows and paint from back to front. InterfaceSprites lists each function
// with its image name and its size in pixels.
constexpr Rgba kEdge = WithAlpha(Hex(0x1d1d2c), 0.45f);

// White glyphs that the scene tints: a soft dark edge keeps them readable on any background.
template <class... S>
void Tintable(Canvas& c, const S&... shapes) {
  (c.Fill(Inflate{shapes, 0.025f}, kEdge, 4.0f), ...);
  (c.Fill(shapes, kWhite), ...);
}

ImageData CardBack(int) {
  // The unit is the width of 192 pixels, so y runs to 256 / 192 = 1.3333 and the card's centre
  // lies at 0.6667.
  return Draw(192, 256, 192.0f, [](Canvas& c) {
    const RoundRect card{{0.5f, 0.6667f}, {0.47f, 0.64f}, 0.07f};
    c.Shadow(card, {0, 0.015f}, 4.0f, 0.3f);
    c.Fill(card, Linear({0, 0}, Hex(0x9d4edd), {1, 1.33f}, Hex(0x3c096c)));
    const Inflate inner{card, -0.05f};
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 12; ++x) {
        // Odd rows shift by 0.045, half a column, to stagger the pattern. The last column reaches
        // at least 1.03 and the last row 1.325, so the grid passes the card's edges and relies on
        // the meet with the inner shape to be trimmed.
        const V2 at{0.04f + 0.09f * x + (y % 2) * 0.045f, 0.05f + 0.085f * y};
        c.Fill(Meet{RoundRect{at, {0.022f, 0.022f}, 0.004f, kPi / 4}, inner}, WithAlpha(kWhite, 0.1f));
      }
    }
    c.Fill(Outline{inner, 0.008f}, Hex(0xffd166));
    const V2 mid{0.5f, 0.6667f};
    // Covers the pattern behind the star, so the emblem stands on a plain ground.
    c.Fill(Circle{mid, 0.2f}, Radial(mid, 0.2f, Hex(0x7b2cbf), Hex(0x5a189a)));
    c.Fill(Ring{mid, 0.2f, 0.012f}, Hex(0xffd166));
    c.Fill(Polygon{StarPoints(mid, 0.13f, 0.055f, 5, -kPi / 2)}, Vertical(0.55f, Hex(0xffe169), 0.78f, Hex(0xf4a261)));
  });
}

ImageData CheckMark(int) {
  return DrawIcon(128, [](Canvas& c) { Tintable(c, Stroke{{{0.24f, 0.52f}, {0.42f, 0.7f}, {0.77f, 0.32f}}, 0.07f}); });
}

ImageData CrossMark(int) {
  return DrawIcon(128, [](Canvas& c) {
    // The strokes cross in the middle. Handing both to one call keeps the crossing white; with two
    // calls, the second stroke's edge would darken the first.
    Tintable(c, Capsule{{0.28f, 0.28f}, {0.72f, 0.72f}, 0.07f}, Capsule{{0.72f, 0.28f}, {0.28f, 0.72f}, 0.07f});
  });
}

ImageData Crosshair(int) {
  return DrawIcon(64, [](Canvas& c) { Tintable(c, Ring{{0.5f, 0.5f}, 0.28f, 0.045f}, Circle{{0.5f, 0.5f}, 0.07f}); });
}

ImageData Heart(int) {
  return DrawIcon(128, [](Canvas& c) {
    const Polygon heart = HeartShape({0.5f, 0.52f}, 0.38f);
    c.Shadow(heart, {0, 0.02f}, 4.0f, 0.3f);
    c.Fill(heart, Radial({0.38f, 0.35f}, 0.6f, Hex(0xff758f), Hex(0xc9184a)));
    c.Fill(Ellipse{{0.33f, 0.33f}, {0.1f, 0.06f}, -0.7f}, WithAlpha(kWhite, 0.45f), 2.5f);
  });
}

ImageData Lock(int) {
  return DrawIcon(128, [](Canvas& c) {
    // With y downwards the arc from pi to 2 pi is the upper half of the ring. The legs continue it
    // to 0.5, and the body, painted later from 0.45 down, hides their ends.
    const Union shackle{
        Arc{{0.5f, 0.4f}, 0.15f, kPi, 2 * kPi, 0.045f},
        Union{Capsule{{0.35f, 0.4f}, {0.35f, 0.5f}, 0.045f}, Capsule{{0.65f, 0.4f}, {0.65f, 0.5f}, 0.045f}}};
    const RoundRect body{{0.5f, 0.64f}, {0.25f, 0.19f}, 0.05f};
    c.Shadow(Union{shackle, body}, {0, 0.02f}, 4.0f, 0.3f);
    c.Fill(shackle, Linear({0.35f, 0}, Hex(0xe9ecef), {0.65f, 0}, Hex(0x8d99ae)));
    c.Fill(body, Vertical(0.45f, Hex(0xffd166), 0.83f, Hex(0xe09f3e)));
    c.Fill(
        Union{Circle{{0.5f, 0.6f}, 0.045f}, Polygon{{{0.47f, 0.61f}, {0.53f, 0.61f}, {0.55f, 0.73f}, {0.45f, 0.73f}}}},
        Hex(0x6b4226));
  });
}

ImageData Spinner(int) {
  return DrawIcon(128, [](Canvas& c) {
    for (int i = 0; i < 8; ++i) {
      // Starts at the top and goes clockwise in steps of 45 degrees, with the dots growing from
      // 0.04 to 0.082 on the way.
      const float a = -kPi / 2 + i * kPi / 4;
      const Circle dot{Polar({0.5f, 0.5f}, 0.32f, a), 0.04f + 0.006f * static_cast<float>(i)};
      // Opacity starts at 0.35 and gains 0.13 a dot: the third has 0.61, and the cap holds the
      // last ones at 1.
      const float alpha = std::min(1.0f, 0.35f + 0.13f * static_cast<float>(i));
      // The edge fades along with its dot; at full strength it would outweigh the faint ones.
      c.Fill(Inflate{dot, 0.02f}, WithAlpha(kEdge, kEdge.a * alpha), 4.0f);
      c.Fill(dot, WithAlpha(kWhite, alpha));
    }
  });
}

ImageData ToiletBowl(int) {
  return DrawIcon(128, [](Canvas& c) {
    // The lower half of a tall ellipse forms the body. The flat ellipse across its cut gives the
    // rim its far side, so the opening is seen slightly from above.
    const Union bowl{Meet{Ellipse{{0.5f, 0.4f}, {0.36f, 0.42f}}, RectFrom(0.1f, 0.4f, 0.9f, 0.9f)},
                     Ellipse{{0.5f, 0.4f}, {0.36f, 0.1f}}};
    c.Shadow(bowl, {0, 0.02f}, 4.0f, 0.25f);
    c.Fill(bowl, Linear({0.14f, 0}, kWhite, {0.86f, 0}, Hex(0xcfd8e3)));
    c.Fill(Ellipse{{0.5f, 0.4f}, {0.3f, 0.07f}}, Vertical(0.33f, Hex(0x90e0ef), 0.47f, Hex(0x48cae4)));
    c.Fill(Outline{Ellipse{{0.5f, 0.4f}, {0.36f, 0.1f}}, 0.01f}, Hex(0xaab7c4));
  });
}

ImageData WashDirt(int) {
  return DrawIcon(256, [](Canvas& c) {
    Rng rng("WashDirt");
    for (int i = 0; i < 26; ++i) {
      // Distances are drawn evenly along the radius rather than over the area, which crowds the
      // smudges towards the middle. A centre at most 0.3 out and a radius below 0.16 keep each
      // circle within 0.46 of the middle, before its edge is softened.
      const V2 at = Polar({0.5f, 0.5f}, rng.Range(0, 0.3f), rng.Range(0, 6.28f));
      const float r = rng.Range(0.06f, 0.16f);
      c.Fill(Circle{at, r}, WithAlpha(Mix(Hex(0xe6e2dd), Hex(0xb8b0a6), rng.Uniform()), rng.Range(0.5f, 0.9f)),
             rng.Range(3.0f, 12.0f));
    }
    // Small sharp specks lie over the soft smudges and give the dirt some grain.
    for (int i = 0; i < 60; ++i) {
      const V2 at = Polar({0.5f, 0.5f}, rng.Range(0, 0.36f), rng.Range(0, 6.28f));
      c.Fill(Circle{at, rng.Range(0.004f, 0.014f)}, WithAlpha(Hex(0x9c8f80), rng.Range(0.4f, 0.9f)));
    }
  });
}

ImageData SpongeSprite(int) {
  return DrawIcon(128, [](Canvas& c) {
    const RoundRect body{{0.5f, 0.58f}, {0.34f, 0.2f}, 0.07f};
    const RoundRect scrub{{0.5f, 0.35f}, {0.34f, 0.07f}, 0.05f};
    c.Shadow(Union{body, scrub}, {0, 0.02f}, 4.0f, 0.3f);
    c.Fill(body, Vertical(0.38f, Hex(0xffe066), 0.78f, Hex(0xf4a261)));
    Rng rng("Sponge");
    for (int i = 0; i < 16; ++i) {
      const V2 at{rng.Range(0.2f, 0.8f), rng.Range(0.46f, 0.72f)};
      // Holes may be placed close to the sides, so each is met with the body to stay inside it.
      c.Fill(Meet{Ellipse{at, V2(rng.Range(0.015f, 0.03f), rng.Range(0.012f, 0.024f))}, body}, Hex(0xe09f3e));
    }
    // Overlaps the top of the body by 0.04 and is painted after it, leaving no gap between the
    // layers.
    c.Fill(scrub, Vertical(0.28f, Hex(0x74c69d), 0.42f, Hex(0x2d6a4f)));
  });
}

ImageData Cursor(int) {
  return DrawIcon(64, [](Canvas& c) {
    c.Fill(Circle{{0.5f, 0.5f}, 0.4f}, WithAlpha(kWhite, 0.35f), 3.0f);
    Tintable(c, Ring{{0.5f, 0.5f}, 0.32f, 0.05f});
  });
}

ImageData NewMessageDot(int) {
  return DrawIcon(64, [](Canvas& c) {
    const Circle dot{{0.5f, 0.5f}, 0.4f};
    c.Shadow(dot, {0, 0.03f}, 3.0f, 0.3f);
    c.Fill(dot, kWhite);
    // The red disc is 0.08 smaller in radius than the white one, which remains visible as a
    // border.
    c.Fill(Circle{{0.5f, 0.5f}, 0.32f}, Radial({0.4f, 0.4f}, 0.4f, Hex(0xff6b6b), Hex(0xd62828)));
  });
}

Polygon Triangle(V2 c, float r, float angle) { return Polygon{RegularPoints(c, r, 3, angle)}; }

ImageData Play(int) {
  return DrawIcon(64, [](Canvas& c) { Tintable(c, Triangle({0.54f, 0.5f}, 0.26f, 0)); });
}

ImageData Pause(int) {
  return DrawIcon(64, [](Canvas& c) {
    Tintable(c, RoundRect{{0.37f, 0.5f}, {0.08f, 0.25f}, 0.03f}, RoundRect{{0.63f, 0.5f}, {0.08f, 0.25f}, 0.03f});
  });
}

ImageData Next(int) {
  return DrawIcon(64, [](Canvas& c) {
    Tintable(c, Triangle({0.42f, 0.5f}, 0.22f, 0), RoundRect{{0.7f, 0.5f}, {0.05f, 0.2f}, 0.02f});
  });
}

ImageData Previous(int) {
  return DrawIcon(64, [](Canvas& c) {
    // Mirrors Next about x = 0.5: 0.42 becomes 0.58 and 0.7 becomes 0.3. Change the two together.
    Tintable(c, Triangle({0.58f, 0.5f}, 0.22f, kPi), RoundRect{{0.3f, 0.5f}, {0.05f, 0.2f}, 0.02f});
  });
}

ImageData PhoneOutput(int) {
  return DrawIcon(64, [](Canvas& c) {
    Tintable(c, Outline{RoundRect{{0.5f, 0.5f}, {0.2f, 0.34f}, 0.07f}, 0.04f}, Circle{{0.5f, 0.73f}, 0.04f});
  });
}

ImageData DesktopOutput(int) {
  return DrawIcon(64, [](Canvas& c) {
    // The stand's neck overlaps its foot, and both are passed along with the screen so that no
    // dark edge shows at the joins.
    Tintable(c, Outline{RoundRect{{0.5f, 0.42f}, {0.36f, 0.24f}, 0.04f}, 0.04f},
             RoundRect{{0.5f, 0.73f}, {0.05f, 0.06f}, 0.01f}, RoundRect{{0.5f, 0.8f}, {0.18f, 0.035f}, 0.03f});
  });
}

// Shared by both volume glyphs, so the speaker does not shift when one replaces the other.
Polygon Speaker() {
  return Polygon{{{0.16f, 0.4f}, {0.3f, 0.4f}, {0.48f, 0.24f}, {0.48f, 0.76f}, {0.3f, 0.6f}, {0.16f, 0.6f}}};
}

ImageData VolumeUp(int) {
  return DrawIcon(64, [](Canvas& c) {
    // The bars cross at x = 0.73 to form a plus; VolumeDown keeps just the level one.
    Tintable(c, Speaker(), Capsule{{0.6f, 0.5f}, {0.86f, 0.5f}, 0.04f}, Capsule{{0.73f, 0.37f}, {0.73f, 0.63f}, 0.04f});
  });
}

ImageData VolumeDown(int) {
  return DrawIcon(64, [](Canvas& c) { Tintable(c, Speaker(), Capsule{{0.6f, 0.5f}, {0.86f, 0.5f}, 0.04f}); });
}

// White, so that the tile tints it with the colour of its tier or state.
ImageData BadgeTier(int) {
  return DrawIcon(64, [](Canvas& c) {
    // Starting at 30 degrees puts corners at the top and bottom, leaving the left and right sides
    // upright.
    const Polygon hex{RegularPoints({0.5f, 0.5f}, 0.42f, 6, kPi / 6)};
    c.Fill(hex, Vertical(0.1f, kWhite, 0.9f, Hex(0xdee2e6)));
    c.Fill(Polygon{StarPoints({0.5f, 0.52f}, 0.22f, 0.09f, 5, -kPi / 2)}, WithAlpha(kWhite, 0.9f));
    // Black at low opacity darkens whatever tint the badge is given, so the rim stays visible in
    // any light colour.
    c.Fill(Outline{hex, 0.02f}, WithAlpha(Hex(0x000000), 0.12f));
  });
}

ImageData BadgeState(int) {
  return DrawIcon(64, [](Canvas& c) {
    const Circle disc{{0.5f, 0.5f}, 0.42f};
    c.Fill(disc, Vertical(0.1f, kWhite, 0.9f, Hex(0xdee2e6)));
    c.Fill(Outline{disc, 0.02f}, WithAlpha(Hex(0x000000), 0.12f));
    c.Fill(Ellipse{{0.42f, 0.3f}, {0.18f, 0.08f}, -0.5f}, WithAlpha(kWhite, 0.8f), 2.0f);
  });
}

// A stain for the floor, in greys so the spot's colour decides its tone.
ImageData DirtSpot(int) {
  return DrawIcon(128, [](Canvas& c) {
    Rng rng("DirtSpot");
    for (int i = 0; i < 18; ++i) {
      // Soft patches stay near the middle, while the specks below may lie up to 0.4 out, so the
      // stain thins towards its border.
      const V2 at = Polar({0.5f, 0.5f}, rng.Range(0, 0.25f), rng.Range(0, 6.28f));
      c.Fill(Circle{at, rng.Range(0.08f, 0.18f)},
             WithAlpha(Mix(kWhite, Hex(0xbdbdbd), rng.Uniform()), rng.Range(0.3f, 0.6f)), rng.Range(6.0f, 16.0f));
    }
    for (int i = 0; i < 30; ++i) {
      const V2 at = Polar({0.5f, 0.5f}, rng.Range(0.05f, 0.4f), rng.Range(0, 6.28f));
      c.Fill(Circle{at, rng.Range(0.006f, 0.02f)}, WithAlpha(Hex(0xd0d0d0), rng.Range(0.5f, 0.9f)));
    }
  });
}

ImageData Sparkle(int) {
  return DrawIcon(128, [](Canvas& c) {
    // The glow fades to the same yellow at zero opacity, so its hue stays the same while it
    // disappears.
    c.Fill(Circle{{0.5f, 0.5f}, 0.3f},
           Radial({0.5f, 0.5f}, 0.3f, WithAlpha(Hex(0xfff3b0), 0.7f), WithAlpha(Hex(0xfff3b0), 0)), 6.0f);
    c.Fill(Polygon{StarPoints({0.5f, 0.5f}, 0.32f, 0.06f, 4, -kPi / 2)}, Hex(0xfffbe6));
    c.Fill(Polygon{StarPoints({0.78f, 0.24f}, 0.1f, 0.025f, 4, -kPi / 2)}, Hex(0xffd166));
    c.Fill(Polygon{StarPoints({0.24f, 0.76f}, 0.08f, 0.02f, 4, -kPi / 2)}, Hex(0xffd166));
  });
}

}  // namespace

// The sizes here are written by hand and must agree with the canvas each function draws: CardBack
// is 192 by 256 and the others are square. An image name may differ from its function, as with
// Sponge and UpgradeSparkle.
std::vector<ImageRecipe> InterfaceSprites() {
  return {
      {"CardBack", CardBack, 0, 192, 256},
      {"CheckMark", CheckMark, 0, 128, 128},
      {"CrossMark", CrossMark, 0, 128, 128},
      {"Crosshair", Crosshair, 0, 64, 64},
      {"Heart", Heart, 0, 128, 128},
      {"Lock", Lock, 0, 128, 128},
      {"Spinner", Spinner, 0, 128, 128},
      {"ToiletBowl", ToiletBowl, 0, 128, 128},
      {"WashDirt", WashDirt, 0, 256, 256},
      {"Sponge", SpongeSprite, 0, 128, 128},
      {"Cursor", Cursor, 0, 64, 64},
      {"NewMessageDot", NewMessageDot, 0, 64, 64},
      {"Play", Play, 0, 64, 64},
      {"Pause", Pause, 0, 64, 64},
      {"Next", Next, 0, 64, 64},
      {"Previous", Previous, 0, 64, 64},
      {"PhoneOutput", PhoneOutput, 0, 64, 64},
      {"DesktopOutput", DesktopOutput, 0, 64, 64},
      {"VolumeUp", VolumeUp, 0, 64, 64},
      {"VolumeDown", VolumeDown, 0, 64, 64},
      {"BadgeTier", BadgeTier, 0, 64, 64},
      {"BadgeState", BadgeState, 0, 64, 64},
      {"DirtSpot", DirtSpot, 0, 128, 128},
      {"UpgradeSparkle", Sparkle, 0, 128, 128},
  };
}

}  // namespace fl::assets
