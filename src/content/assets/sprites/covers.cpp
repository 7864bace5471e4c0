// Covers: one for each song of the music player, one for each game of the store.
#include <algorithm>
#include <cmath>

#include "content/assets/random.h"
#include "content/assets/recipes.h"
#include "content/assets/sprites/common.h"

namespace fl::assets {

namespace {

// Side of a cover in pixels. DrawIcon passes it on as the canvas unit too, so the painters below
// place shapes in fractions of the side: x runs 0 to 1 rightwards, y 0 to 1 downwards.
// CoverSprites gives the same constant to OfSize, which keeps the listed size and the drawn size
// equal.
constexpr int kCoverSize = 256;

// Scatters count stars over the full width and from the top edge down to maxY, which callers set
// to keep them in the part of the sky they want. Each star takes four numbers from the caller's
// generator: x, y, radius and opacity.
void Stars(Canvas& c, Rng& rng, int count, float maxY) {
  for (int i = 0; i < count; ++i) {
    c.Fill(Circle{{rng.Uniform(), rng.Range(0, maxY)}, rng.Range(0.002f, 0.006f)},
           WithAlpha(kWhite, rng.Range(0.4f, 1.0f)));
  }
}

// Song 1: a morning mug in front of the rising sun.
ImageData MorningCover(int) {
  return DrawIcon(kCoverSize, [](Canvas& c) {
    c.Cover(Vertical(0, Hex(0xffd6a5), 1, Hex(0xff8fab)));
    // The sun's foot, 0.42 + 0.3 = 0.72, just touches the table top painted next.
    c.Fill(Circle{{0.5f, 0.42f}, 0.3f}, Hex(0xfff1c1));
    c.Fill(RectFrom(0, 0.72f, 1, 1), Hex(0xb5838d));
    const RoundRect mug{{0.47f, 0.6f}, {0.2f, 0.19f}, 0.05f};
    const Ring handle{{0.67f, 0.58f}, 0.08f, 0.025f};
    // Body and handle cast one shadow as a union; two separate translucent shadows would darken
    // where they overlap.
    c.Shadow(Union{mug, handle}, {0.01f, 0.02f}, 6.0f, 0.3f);
    // The handle goes down before the body: its ring is centred on the mug's right edge, 0.47 +
    // 0.2 = 0.67, so the body hides the inner half.
    c.Fill(handle, Hex(0xf8f9fa));
    c.Fill(mug, Linear({0.27f, 0}, kWhite, {0.67f, 0}, Hex(0xdee2e6)));
    c.Fill(Ellipse{{0.47f, 0.43f}, {0.18f, 0.035f}}, Hex(0x7f4f24));
    for (int i = 0; i < 3; ++i) {
      std::vector<V2> steam;
      for (int k = 0; k <= 12; ++k) {
        const float t = static_cast<float>(k) / 12;
        // Each wisp rises from y 0.36 to 0.18 while swaying through about one full sine turn. The
        // middle one stands over the mug's centre, 0.39 + 0.08 = 0.47, and adding i to the phase
        // keeps the three from swaying in step.
        steam.push_back({0.39f + 0.08f * i + 0.025f * std::sin(t * 6.28f + i), 0.36f - 0.18f * t});
      }
      c.Fill(Stroke{steam, 0.012f}, WithAlpha(kWhite, 0.8f));
    }
    c.Fill(HeartShape({0.47f, 0.62f}, 0.05f), Hex(0xff8fab));
  });
}

// Song 2: a striped sun setting behind a grid road.
ImageData DriveCover(int) {
  return DrawIcon(kCoverSize, [](Canvas& c) {
    // The sky gradient ends at 0.62, the horizon that the hills, the ground and the grid below
    // share; move them together.
    c.Cover(Vertical(0, Hex(0x10002b), 0.62f, Hex(0x7209b7)));
    Rng rng("CoverSong2");
    Stars(c, rng, 40, 0.4f);
    const Circle sun{{0.5f, 0.5f}, 0.24f};
    // The bars are cut out of the sun rather than painted on it, so the sky's gradient shows
    // through. Union joins two shapes, hence the nesting for three bars, which thicken downwards:
    // 0.02, 0.03, 0.04.
    Cut<Circle, Union<RoundRect, Union<RoundRect, RoundRect>>> striped{
        sun, {RectFrom(0, 0.5f, 1, 0.52f), {RectFrom(0, 0.56f, 1, 0.59f), RectFrom(0, 0.63f, 1, 0.67f)}}};
    c.Fill(striped, Vertical(0.26f, Hex(0xffd60a), 0.7f, Hex(0xf72585)));
    c.Fill(Polygon{{{0, 0.62f}, {0.2f, 0.5f}, {0.32f, 0.58f}, {0.42f, 0.52f}, {0.55f, 0.62f}}}, Hex(0x3c096c));
    c.Fill(Polygon{{{0.5f, 0.62f}, {0.7f, 0.48f}, {0.82f, 0.56f}, {1, 0.46f}, {1, 0.62f}}}, Hex(0x3c096c));
    // Painted after the sun, whose foot reaches 0.5 + 0.24 = 0.74, so that it sets behind the
    // horizon.
    c.Fill(RectFrom(0, 0.62f, 1, 1), Vertical(0.62f, Hex(0x240046), 1, Hex(0x10002b)));
    const Rgba grid = Hex(0xf72585, 0.8f);
    // Thirteen lines fan out towards the viewer: 0.02 apart at the horizon, 0.2 apart at the foot.
    // They run on to 1.05 so that their ends fall outside the picture.
    for (int i = -6; i <= 6; ++i) c.Fill(Capsule{{0.5f + i * 0.02f, 0.62f}, {0.5f + i * 0.2f, 1.05f}, 0.004f}, grid);
    for (int i = 0; i < 6; ++i) {
      // Squaring i widens the gaps towards the viewer: the first line lies at 0.62 + 0.4 / 37,
      // about 0.631, the next at 0.642, and the last at 0.62 + 0.4 * 26 / 37, about 0.901.
      const float y = 0.62f + 0.4f * (i * i + 1.0f) / 37.0f;
      c.Fill(Capsule{{0, y}, {1, y}, 0.003f}, grid);
    }
  });
}

// Song 3: a plant in a sunny window.
ImageData SundayCover(int) {
  return DrawIcon(kCoverSize, [](Canvas& c) {
    c.Cover(Vertical(0, Hex(0xd8f3dc), 1, Hex(0x95d5b2)));
    const RoundRect window{{0.5f, 0.42f}, {0.3f, 0.3f}, 0.03f};
    c.Fill(window, Vertical(0.12f, Hex(0x90e0ef), 0.72f, Hex(0xcaf0f8)));
    c.Fill(Circle{{0.64f, 0.28f}, 0.08f}, Hex(0xfff3b0));
    // The frame and the two bars come after the sky and the sun, so they cross in front of both.
    c.Fill(Outline{window, 0.02f}, kWhite);
    c.Fill(Capsule{{0.5f, 0.12f}, {0.5f, 0.72f}, 0.015f}, kWhite);
    c.Fill(Capsule{{0.2f, 0.42f}, {0.8f, 0.42f}, 0.015f}, kWhite);
    c.Fill(RoundRect{{0.5f, 0.74f}, {0.36f, 0.03f}, 0.015f}, Hex(0xf1faee));
    Rng rng("CoverSong3");
    for (int i = 0; i < 7; ++i) {
      // Leaves fan out around straight up, which is -kPi / 2 because y grows downwards: i = 3
      // stands upright and the outer ones lean 1.05 radians, about 60 degrees, to either side.
      const float a = -kPi / 2 + (i - 3) * 0.35f;
      const V2 base{0.5f, 0.64f};
      const V2 tip = Polar(base, 0.2f + rng.Range(0, 0.06f), a);
      // The leaf is centred halfway from base to tip and its half length is fixed at 0.12, so the
      // random part of the reach slides it outwards by up to 0.03 instead of making it longer.
      c.Fill(Ellipse{(base + tip) * 0.5f, {0.12f, 0.035f}, a}, Hex(i % 2 == 0 ? 0x2d6a4f : 0x40916c));
    }
    const Polygon pot{{{0.4f, 0.66f}, {0.6f, 0.66f}, {0.57f, 0.86f}, {0.43f, 0.86f}}};
    // The pot is filled last and so stands in front of the foot of the leaves.
    c.Fill(pot, Vertical(0.66f, Hex(0xe76f51), 0.86f, Hex(0xbc4b32)));
  });
}

// Song 4: fruit under a striped market awning.
ImageData MarketCover(int) {
  return DrawIcon(kCoverSize, [](Canvas& c) {
    c.Cover(Vertical(0, Hex(0xfff3b0), 1, Hex(0xffd166)));
    for (int i = 0; i < 6; ++i) {
      const float x = i / 6.0f;
      const Rgba stripe = i % 2 == 0 ? Hex(0xe63946) : kWhite;
      c.Fill(RectFrom(x, 0, x + 1 / 6.0f, 0.2f), stripe);
      // A circle as wide as its stripe, centred on the stripe's lower edge, gives the awning a
      // scalloped hem; its upper half vanishes into the same colour.
      c.Fill(Circle{{x + 1 / 12.0f, 0.2f}, 1 / 12.0f}, stripe);
    }
    c.Fill(RoundRect{{0.5f, 0.82f}, {0.46f, 0.1f}, 0.03f}, Hex(0x9c6644));
    constexpr uint32_t kFruit[] = {0xf77f00, 0xd62828, 0x80b918, 0xffba08, 0x9d4edd, 0xf77f00, 0xd62828};
    for (int i = 0; i < 7; ++i) {
      // Fruits are 0.113 apart but 0.15 wide, so neighbours overlap. Shadow and fill are done
      // fruit by fruit, which lets each one throw its shadow on the one to its left. Even ones sit
      // lower, their feet at 0.735 just over the crate's top edge at 0.72.
      const V2 at{0.16f + 0.113f * i, i % 2 == 0 ? 0.66f : 0.6f};
      const Circle f{at, 0.075f};
      c.Shadow(f, {0, 0.01f}, 3.0f, 0.25f);
      c.Fill(f, Radial(at - V2(0.02f, 0.025f), 0.1f, Shade(Hex(kFruit[i]), 0.35f), Hex(kFruit[i])));
      c.Fill(Ellipse{{at.x + 0.02f, at.y - 0.08f}, {0.025f, 0.012f}, -0.5f}, Hex(0x52b788));
    }
  });
}

// Song 5: rain running down a window under a cloud.
ImageData RainCover(int) {
  return DrawIcon(kCoverSize, [](Canvas& c) {
    c.Cover(Vertical(0, Hex(0x5c677d), 1, Hex(0x1d3557)));
    Rng rng("CoverSong5");
    // The streaks are painted before the cloud, which then hides those that start behind it. Each
    // leans left by a fifth of its length.
    for (int i = 0; i < 40; ++i) {
      const V2 at{rng.Uniform(), rng.Range(0.3f, 1.0f)};
      const float len = rng.Range(0.03f, 0.08f);
      c.Fill(Capsule{at, {at.x - len * 0.2f, at.y + len}, 0.004f}, WithAlpha(Hex(0xa8dadc), rng.Range(0.3f, 0.7f)));
    }
    // Three puffs and a flat base are joined into one shape, so that a single shadow and a single
    // gradient run over the whole cloud without seams between its parts.
    const Union cloud{Union{Circle{{0.38f, 0.3f}, 0.13f}, Circle{{0.55f, 0.24f}, 0.16f}},
                      Union{Circle{{0.7f, 0.32f}, 0.11f}, RoundRect{{0.54f, 0.37f}, {0.27f, 0.06f}, 0.06f}}};
    c.Shadow(cloud, {0, 0.02f}, 8.0f, 0.3f);
    c.Fill(cloud, Vertical(0.1f, Hex(0xf1faee), 0.43f, Hex(0xa8b5c4)));
    for (int i = 0; i < 5; ++i) {
      const V2 at{0.36f + 0.08f * i, 0.55f + 0.06f * (i % 2)};
      // The outline starts at the drop's point, 0.05 above its centre, then follows an arc of
      // radius 0.022 from -36 degrees through the bottom to 216 degrees. The part of the circle
      // left open at the top is where the sides run up to the point.
      std::vector<V2> drop{{at.x, at.y - 0.05f}};
      for (int k = 0; k <= 12; ++k) drop.push_back(Polar(at, 0.022f, -kPi * 0.2f + kPi * 1.4f * k / 12));
      c.Fill(Polygon{drop}, Hex(0x90e0ef));
    }
  });
}

// Song 6: a neon moon over a city at night.
ImageData CityCover(int) {
  return DrawIcon(kCoverSize, [](Canvas& c) {
    c.Cover(Vertical(0, Hex(0x03045e), 1, Hex(0xb5179e)));
    // The wide ring goes under a thin pale one of the same centre and radius, which makes the neon
    // tube and its glow.
    c.Fill(Ring{{0.5f, 0.4f}, 0.22f, 0.03f}, Hex(0x4cc9f0), 6.0f, 0.5f);
    c.Fill(Ring{{0.5f, 0.4f}, 0.22f, 0.012f}, Hex(0xcaf0f8));
    Rng rng("CoverSong6");
    float x = 0;
    // Buildings are set side by side until the right edge is passed, so the last one may run out
    // of the picture. With widths of 0.08 to 0.16 that takes between 7 and 13 of them. The 0.01
    // taken off each wall leaves a slit of sky.
    while (x < 1) {
      const float w = rng.Range(0.08f, 0.16f);
      const float top = rng.Range(0.48f, 0.72f);
      c.Fill(RectFrom(x, top, x + w - 0.01f, 1.01f), Hex(0x10002b));
      for (float wy = top + 0.03f; wy < 0.97f; wy += 0.05f) {
        // Stopping 0.03 short of the plot's end keeps the 0.016 wide window inside the wall, which
        // itself ends 0.01 short.
        for (float wx = x + 0.02f; wx < x + w - 0.03f; wx += 0.035f) {
          // Only lit windows are drawn, and only they take a second number for their colour. How
          // many numbers a building uses thus depends on the outcomes, so a change to any range or
          // chance here also alters the buildings after it.
          if (rng.Chance(0.45f))
            c.Fill(RectFrom(wx, wy, wx + 0.016f, wy + 0.024f), rng.Chance(0.5f) ? Hex(0xf72585) : Hex(0x4cc9f0));
        }
      }
      x += w;
    }
  });
}

// Song 7: a palm over a calm sea at sunset, waves drawn in the pavement's curves.
ImageData BreezeCover(int) {
  return DrawIcon(kCoverSize, [](Canvas& c) {
    c.Cover(Vertical(0, Hex(0xffb4a2), 0.55f, Hex(0xffe5d9)));
    c.Fill(Circle{{0.36f, 0.42f}, 0.16f}, Vertical(0.26f, Hex(0xffd166), 0.58f, Hex(0xf4845f)));
    // The sea starts at 0.52, above the sun's foot at 0.58, and so covers it.
    c.Fill(RectFrom(0, 0.52f, 1, 0.7f), Vertical(0.52f, Hex(0x48cae4), 0.7f, Hex(0x0077b6)));
    for (int i = 0; i < 3; ++i) {
      // Glints of the sun narrow as they come nearer, from 0.2 to 0.5 wide open at the top down to
      // 0.3 to 0.42, staying about under the sun at x 0.36.
      const float y = 0.56f + 0.045f * i;
      c.Fill(Capsule{{0.2f + 0.05f * i, y}, {0.5f - 0.04f * i, y}, 0.006f}, WithAlpha(Hex(0xfff1c1), 0.7f));
    }
    c.Fill(RectFrom(0, 0.7f, 1, 1), Hex(0xf8f9fa));
    for (int row = 0; row < 4; ++row) {
      std::vector<V2> wave;
      for (int k = 0; k <= 32; ++k) {
        const float x = static_cast<float>(k) / 32;
        // Two full waves cross the width, and row * kPi shifts every other row by half a wave, so
        // that crests face troughs from one row to the next.
        wave.push_back({x, 0.76f + 0.07f * row + 0.025f * std::sin(x * 4 * kPi + row * kPi)});
      }
      c.Fill(Stroke{wave, 0.014f}, Hex(0x264653));
    }
    const std::vector<V2> trunk = CubicPoints({0.8f, 0.98f}, {0.78f, 0.7f}, {0.7f, 0.45f}, {0.62f, 0.28f});
    c.Shadow(Stroke{trunk, 0.022f}, {0.01f, 0.015f}, 5.0f, 0.3f);
    c.Fill(Stroke{trunk, 0.022f}, Vertical(0.28f, Hex(0x9c6644), 0.98f, Hex(0x7f5539)));
    // Sits just above the trunk's last point, {0.62, 0.28}, so the fronds painted next cover the
    // trunk's end.
    const V2 crown{0.62f, 0.27f};
    for (int i = 0; i < 7; ++i) {
      // Seven fronds spread from due left over the top to due right in steps of 30 degrees. The
      // bend is lifted by 0.03 while the tip is turned 0.35 radians further and dropped by 0.06,
      // which makes each one arch and hang.
      const float a = -kPi + i * kPi / 6;
      const V2 tip = Polar(crown, 0.2f, a + 0.35f);
      const V2 bend = Polar(crown, 0.13f, a) - V2(0, 0.03f);
      c.Fill(Stroke{QuadPoints(crown, bend, tip + V2(0, 0.06f)), 0.02f}, Hex(i % 2 == 0 ? 0x2d6a4f : 0x40916c));
    }
  });
}

// Song 8: a sound system stacked under a green and gold sky.
ImageData PorchCover(int) {
  return DrawIcon(kCoverSize, [](Canvas& c) {
    c.Cover(Vertical(0, Hex(0x2d6a4f), 0.7f, Hex(0xffd166)));
    for (int i = 0; i < 12; ++i) {
      // Twelve rays fill the half circle above their origin, which the cabinet later hides. Their
      // length of 1 is more than the 0.8 or so to the farthest upper corner, so no ray ends in
      // sight.
      const float a = -kPi + i * kPi / 11;
      c.Fill(Polygon{{{0.5f, 0.62f}, Polar({0.5f, 0.62f}, 1.0f, a - 0.05f), Polar({0.5f, 0.62f}, 1.0f, a + 0.05f)}},
             WithAlpha(Hex(0xfff3b0), 0.25f));
    }
    c.Fill(RectFrom(0, 0.86f, 1, 1), Hex(0x6f4518));
    const RoundRect cabinet{{0.5f, 0.56f}, {0.3f, 0.3f}, 0.03f};
    c.Shadow(cabinet, {0.01f, 0.02f}, 8.0f, 0.4f);
    c.Fill(cabinet, Vertical(0.26f, Hex(0x343a40), 0.86f, Hex(0x212529)));
    c.Fill(Capsule{{0.2f, 0.56f}, {0.8f, 0.56f}, 0.006f}, Hex(0x495057));
    // Each speaker is built from the outside in, every smaller part painted on the larger one
    // before it: rim, cone, ring, centre.
    for (const V2 at : {V2{0.35f, 0.41f}, V2{0.65f, 0.41f}, V2{0.35f, 0.71f}, V2{0.65f, 0.71f}}) {
      c.Fill(Circle{at, 0.12f}, Hex(0x111111));
      c.Fill(Circle{at, 0.1f}, Radial(at - V2(0.03f, 0.03f), 0.14f, Hex(0x6c757d), Hex(0x1b1b1b)));
      c.Fill(Ring{at, 0.065f, 0.006f}, Hex(0x212529));
      c.Fill(Circle{at, 0.03f}, Hex(0xe63946));
    }
  });
}

// Song 9: a pixel heart among pixel clouds, as a handheld's screen draws them.
ImageData PixelCover(int) {
  return DrawIcon(kCoverSize, [](Canvas& c) {
    c.Cover(Vertical(0, Hex(0x3a0ca3), 1, Hex(0x4361ee)));
    constexpr float kPixel = 1.0f / 16;
    // Fills one cell of a 16 by 16 grid, 16 image pixels to a side; x and y count cells from the
    // top left.
    const auto pixel = [&](int x, int y, Rgba colour) {
      c.Fill(RectFrom(x * kPixel, y * kPixel, (x + 1) * kPixel, (y + 1) * kPixel), colour, 0.5f);
    };
    // One character per cell, nine by eight: 'x' is the body, 'o' the highlight, '.' leaves the
    // background. The loops below hold these sizes as plain numbers, so a changed drawing needs
    // them changed too.
    constexpr const char* kHeart[] = {
        ".xx...xx.", "xoxx.xxxx", "xoxxxxxxx", "xxxxxxxxx", ".xxxxxxx.", "..xxxxx..", "...xxx...", "....x....",
    };
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 9; ++x) {
        const char k = kHeart[y][x];
        if (k == '.') continue;
        pixel(x + 4, y + 5, k == 'o' ? Hex(0xffccd5) : Hex(0xef233c));
        // A body cell with nothing beneath it gets a dark cell below as the heart's lower edge:
        // the 'x' at row 3, column 0 has '.' under it, so cell (4, 9) turns dark. Testing y == 7
        // first keeps the last row from reading past the table.
        if (k == 'x' && (y == 7 || kHeart[y + 1][x] == '.')) pixel(x + 4, y + 6, Hex(0x9d0208));
      }
    }
    // Each cloud is its left column, top row and width. The lower row has the full width and the
    // upper one is a cell shorter at both ends: {1, 2, 4} fills columns 1 to 4 of row 3 and 2 to 3
    // of row 2.
    constexpr int kClouds[][3] = {{1, 2, 4}, {10, 1, 5}, {2, 13, 3}, {11, 12, 4}};
    for (const auto& cl : kClouds) {
      for (int i = 0; i < cl[2]; ++i) pixel(cl[0] + i, cl[1] + 1, kWhite);
      for (int i = 1; i + 1 < cl[2]; ++i) pixel(cl[0] + i, cl[1], kWhite);
    }
    Rng rng("CoverSong9");
    for (int i = 0; i < 10; ++i) pixel(rng.Int(0, 16), rng.Int(0, 16), Hex(0xffd60a, 0.8f));
    // Covers the lowest row of cells, along with any spark that landed there.
    c.Fill(RectFrom(0, 15 * kPixel, 1, 1), Hex(0x06d6a0), 0.5f);
  });
}

// Song 10: a mirror ball throwing its spots of light.
ImageData MirrorCover(int) {
  return DrawIcon(kCoverSize, [](Canvas& c) {
    c.Cover(Radial({0.5f, 0.45f}, 0.8f, Hex(0x7b2cbf), Hex(0x10002b)));
    Rng rng("CoverSong10");
    for (int i = 0; i < 30; ++i) {
      const V2 at{rng.Uniform(), rng.Range(0.05f, 1.0f)};
      c.Fill(Circle{at, rng.Range(0.008f, 0.02f)}, WithAlpha(rng.Chance(0.5f) ? Hex(0xf72585) : Hex(0x4cc9f0), 0.7f),
             2.0f);
    }
    c.Fill(Capsule{{0.5f, 0}, {0.5f, 0.22f}, 0.006f}, Hex(0xadb5bd));
    const Circle ball{{0.5f, 0.47f}, 0.25f};
    c.Fill(Circle{ball.c, 0.3f}, WithAlpha(Hex(0xe0aaff), 0.3f), 12.0f);
    // The dark ball shows through between the mirror tiles as their joints.
    c.Fill(ball, Hex(0x495057));
    constexpr int kRows = 9;
    for (int row = 0; row < kRows; ++row) {
      const float y = ball.c.y - ball.r + (row + 0.5f) * 2 * ball.r / kRows;
      // Half the ball's width at the height of this row's centre. The top row, y about 0.248,
      // gives about 0.115 and so 4 tiles; the middle row gives the full 0.25 and 8 tiles. The max
      // keeps rounding from handing sqrt a negative number.
      const float half = std::sqrt(std::max(0.0f, ball.r * ball.r - (y - ball.c.y) * (y - ball.c.y)));
      const int cols = std::max(2, static_cast<int>(half / 0.028f));
      for (int col = 0; col < cols; ++col) {
        const float x = ball.c.x - half + (col + 0.5f) * 2 * half / cols;
        // Tiles within about 0.067 of the point {0.42, 0.38} are fully white; from there the light
        // falls off with distance and would reach nothing at 0.4.
        const float lit = std::clamp(1.2f - glm::length(V2(x, y) - V2(0.42f, 0.38f)) * 3.0f, 0.0f, 1.0f);
        const Rgba tile = Mix(Hex(0x8d99ae), kWhite, lit);
        // Meet trims the tiles to the ball, as the corners of the outer ones would stick out past
        // its edge. The factor 0.85 leaves the joints.
        c.Fill(Meet{RoundRect{{x, y}, {half / cols * 0.85f, ball.r / kRows * 0.85f}, 0.004f}, ball}, tile, 0.8f);
      }
    }
    c.Fill(Polygon{StarPoints({0.4f, 0.36f}, 0.05f, 0.012f, 4, 0)}, kWhite, 1.5f);
  });
}

// Song 11: a still lake under the northern lights, the moon laid on the water.
ImageData StillCover(int) {
  return DrawIcon(kCoverSize, [](Canvas& c) {
    c.Cover(Vertical(0, Hex(0x03045e), 0.6f, Hex(0x0077b6)));
    Rng rng("CoverSong11");
    Stars(c, rng, 45, 0.5f);
    for (int band = 0; band < 3; ++band) {
      std::vector<V2> glow;
      for (int k = 0; k <= 24; ++k) {
        const float x = static_cast<float>(k) / 24;
        glow.push_back({x, 0.2f + 0.06f * band + 0.05f * std::sin(x * 5.0f + band * 1.7f)});
      }
      c.Fill(Stroke{glow, 0.03f}, WithAlpha(band == 1 ? Hex(0x80ffdb) : Hex(0x72efdd), 0.35f), 10.0f);
    }
    c.Fill(Circle{{0.7f, 0.3f}, 0.07f}, Hex(0xfefae0));
    c.Fill(Skyline{0, 1, 0.62f, {0.5f, 0.44f, 0.36f, 0.46f, 0.4f, 0.5f, 0.42f, 0.52f}}, Hex(0x023e8a));
    // The water's edge at 0.62 is also the foot of the skyline painted before it.
    c.Fill(RectFrom(0, 0.62f, 1, 1), Vertical(0.62f, Hex(0x0096c7), 1, Hex(0x03045e)));
    for (int i = 0; i < 6; ++i) {
      // The reflection lies under the moon at x 0.7 and dies away towards the viewer: from i = 0
      // to 5 the half width shrinks from 0.05 to 0.02 and the opacity from 0.7 to 0.2.
      const float y = 0.66f + 0.05f * i, w = 0.05f - 0.006f * i;
      c.Fill(Capsule{{0.7f - w, y}, {0.7f + w, y}, 0.006f}, WithAlpha(Hex(0xfefae0), 0.7f - 0.1f * i));
    }
  });
}

// Song 12: an old drawbar organ, its keys and coloured stops.
ImageData OrganCover(int) {
  return DrawIcon(kCoverSize, [](Canvas& c) {
    c.Cover(Vertical(0, Hex(0xe85d04), 1, Hex(0x9d0208)));
    const RoundRect body{{0.5f, 0.58f}, {0.42f, 0.24f}, 0.03f};
    c.Shadow(body, {0.01f, 0.025f}, 8.0f, 0.4f);
    c.Fill(body, Vertical(0.34f, Hex(0x9c6644), 0.82f, Hex(0x582f0e)));
    constexpr uint32_t kStops[] = {0x7f4f24, 0x7f4f24, 0xf8f9fa, 0xf8f9fa, 0x212529,
                                   0xf8f9fa, 0x212529, 0x212529, 0xf8f9fa};
    for (int i = 0; i < 9; ++i) {
      // i * 5 % 4 runs 0, 1, 2, 3 and starts over, so the stops are pulled out to four heights,
      // 0.28 to 0.34.
      const float x = 0.22f + 0.07f * i, top = 0.28f + 0.02f * (i * 5 % 4);
      // Centred on 0.4, the rod reaches as far below it as above: one with its top at 0.28 ends at
      // 0.52, where the key panel painted next covers its end.
      c.Fill(RoundRect{{x, 0.4f}, {0.016f, 0.4f - top}, 0.008f}, Hex(kStops[i]));
      c.Fill(RoundRect{{x, top}, {0.022f, 0.018f}, 0.008f}, Hex(kStops[i]));
    }
    c.Fill(RectFrom(0.12f, 0.5f, 0.88f, 0.72f), Hex(0x212529));
    constexpr int kKeys = 14;
    const float w = 0.74f / kKeys;
    for (int i = 0; i < kKeys; ++i) {
      const float x = 0.13f + i * w;
      c.Fill(RectFrom(x, 0.51f, x + w - 0.006f, 0.71f, 0.006f), Vertical(0.51f, kWhite, 0.71f, Hex(0xdee2e6)));
    }
    for (int i = 0; i < kKeys - 1; ++i) {
      // No black key follows the third and the seventh white key of each seven, as on a keyboard
      // that starts at C.
      if (i % 7 == 2 || i % 7 == 6) continue;
      // The middle of the 0.006 gap between white key i and the next one.
      const float x = 0.13f + (i + 1) * w - 0.003f;
      c.Fill(RectFrom(x - w * 0.3f, 0.51f, x + w * 0.3f, 0.63f, 0.004f), Hex(0x111111));
    }
    c.Fill(RectFrom(0.1f, 0.82f, 0.16f, 0.98f), Hex(0x582f0e));
    c.Fill(RectFrom(0.84f, 0.82f, 0.9f, 0.98f), Hex(0x582f0e));
  });
}

// Game 1: a racing car on the road.
ImageData RacingCover(int) {
  return DrawIcon(kCoverSize, [](Canvas& c) {
    c.Cover(Vertical(0, Hex(0x48cae4), 0.5f, Hex(0xcaf0f8)));
    c.Fill(RectFrom(0, 0.5f, 1, 1), Hex(0x52b788));
    c.Fill(Polygon{{{0.46f, 0.5f}, {0.54f, 0.5f}, {0.95f, 1}, {0.05f, 1}}}, Hex(0x495057));
    for (int i = 0; i < 4; ++i) {
      // Dashes grow towards the viewer in length, from 0.05 to 0.11, and in width, each also
      // broader at its lower end, to match the road's perspective.
      const float y0 = 0.52f + 0.12f * i, y1 = y0 + 0.05f + 0.02f * i;
      c.Fill(Polygon{{{0.497f - 0.004f * i, y0},
                      {0.503f + 0.004f * i, y0},
                      {0.505f + 0.006f * i, y1},
                      {0.495f - 0.006f * i, y1}}},
             kWhite);
    }
    // Every part of the car is placed relative to this point, so changing it moves the whole car.
    // Wheels come before the body, which hides their tops.
    const V2 car{0.5f, 0.76f};
    c.Fill(Ellipse{{car.x, car.y + 0.1f}, {0.26f, 0.04f}}, WithAlpha(kBlack, 0.3f), 5.0f);
    c.Fill(RoundRect{{car.x - 0.17f, car.y + 0.07f}, {0.05f, 0.05f}, 0.02f}, Hex(0x212529));
    c.Fill(RoundRect{{car.x + 0.17f, car.y + 0.07f}, {0.05f, 0.05f}, 0.02f}, Hex(0x212529));
    c.Fill(RoundRect{{car.x, car.y}, {0.24f, 0.08f}, 0.05f},
           Vertical(car.y - 0.08f, Hex(0xff4d6d), car.y + 0.08f, Hex(0xc9184a)));
    c.Fill(Polygon{{{car.x - 0.15f, car.y - 0.06f},
                    {car.x - 0.1f, car.y - 0.16f},
                    {car.x + 0.1f, car.y - 0.16f},
                    {car.x + 0.15f, car.y - 0.06f}}},
           Hex(0xc9184a));
    c.Fill(Polygon{{{car.x - 0.12f, car.y - 0.07f},
                    {car.x - 0.085f, car.y - 0.14f},
                    {car.x + 0.085f, car.y - 0.14f},
                    {car.x + 0.12f, car.y - 0.07f}}},
           Hex(0x90e0ef));
    c.Fill(RoundRect{{car.x - 0.16f, car.y}, {0.035f, 0.02f}, 0.01f}, Hex(0xffd166));
    c.Fill(RoundRect{{car.x + 0.16f, car.y}, {0.035f, 0.02f}, 0.01f}, Hex(0xffd166));
  });
}

// Game 2: a rocket leaving a ringed planet.
ImageData SpaceCover(int) {
  return DrawIcon(kCoverSize, [](Canvas& c) {
    c.Cover(Radial({0.3f, 0.3f}, 1.0f, Hex(0x3c096c), Hex(0x03071e)));
    Rng rng("GameCover2");
    Stars(c, rng, 70, 1.0f);
    const V2 planet{0.3f, 0.72f};
    // The ring is drawn in two halves split at the planet's centre height, 0.72: the upper half
    // before the planet, which hides its middle, and the lower half after it, so the ring seems to
    // pass around. Both calls must keep the same ellipse.
    c.Fill(Meet{Outline{Ellipse{planet, {0.3f, 0.07f}, -0.3f}, 0.015f}, RectFrom(0, 0, 1, 0.72f)}, Hex(0xffd166));
    c.Fill(Circle{planet, 0.18f}, Radial(planet - V2(0.06f, 0.06f), 0.25f, Hex(0xff9e00), Hex(0xd62828)));
    c.Fill(Meet{Outline{Ellipse{planet, {0.3f, 0.07f}, -0.3f}, 0.015f}, RectFrom(0, 0.72f, 1, 1)}, Hex(0xffd166));
    const V2 r{0.66f, 0.38f};
    const float tilt = 0.6f;
    // The rocket's parts are laid out upright around r and each is turned about r by the same
    // tilt, which keeps them together. Flame and fins go first so that the hull covers their inner
    // edges.
    c.Fill(Turn{Polygon{{{r.x - 0.04f, r.y + 0.14f}, {r.x + 0.04f, r.y + 0.14f}, {r.x, r.y + 0.28f}}}, r, tilt},
           Vertical(r.y + 0.1f, Hex(0xffd60a), r.y + 0.28f, WithAlpha(Hex(0xf77f00), 0.2f)), 3.0f);
    c.Fill(Turn{Polygon{{{r.x - 0.05f, r.y + 0.06f}, {r.x - 0.11f, r.y + 0.16f}, {r.x - 0.05f, r.y + 0.13f}}}, r, tilt},
           Hex(0xef476f));
    c.Fill(Turn{Polygon{{{r.x + 0.05f, r.y + 0.06f}, {r.x + 0.11f, r.y + 0.16f}, {r.x + 0.05f, r.y + 0.13f}}}, r, tilt},
           Hex(0xef476f));
    c.Fill(Turn{Ellipse{r, {0.06f, 0.16f}}, r, tilt},
           Linear({r.x - 0.06f, 0}, kWhite, {r.x + 0.06f, 0}, Hex(0xadb5bd)));
    // A circle looks the same when turned, so only its centre is rotated along with the hull.
    c.Fill(Circle{r + Rotate({0, -0.04f}, tilt), 0.028f}, Hex(0x4cc9f0));
  });
}

// Game 3: falling blocks.
ImageData BlocksCover(int) {
  return DrawIcon(kCoverSize, [](Canvas& c) {
    c.Cover(Vertical(0, Hex(0x240046), 1, Hex(0x5a189a)));
    constexpr float kCell = 0.1f;
    // Four cells as column and row, rows counted downwards, and the colour they share.
    struct Piece {
      int cells[4][2];
      uint32_t colour;
    };
    constexpr Piece kPieces[] = {
        {{{0, 8}, {1, 8}, {2, 8}, {3, 8}}, 0x4cc9f0}, {{{4, 8}, {5, 8}, {4, 7}, {5, 7}}, 0xffd60a},
        {{{6, 8}, {7, 8}, {8, 8}, {7, 7}}, 0x9d4edd}, {{{0, 7}, {0, 6}, {1, 7}, {2, 7}}, 0xf77f00},
        {{{6, 7}, {6, 6}, {7, 6}, {7, 5}}, 0x06d6a0}, {{{8, 7}, {9, 7}, {9, 8}, {9, 6}}, 0xef476f},
        {{{3, 3}, {4, 3}, {4, 2}, {5, 2}}, 0x06d6a0},
    };
    for (const Piece& p : kPieces) {
      for (const auto& cell : p.cells) {
        // Centre of the cell; the extra 0.05 lowers the grid by half a cell, so cell {0, 8} lies
        // at {0.05, 0.9}.
        const V2 at{(cell[0] + 0.5f) * kCell, (cell[1] + 0.5f) * kCell + 0.05f};
        const Rgba col = Hex(p.colour);
        c.Fill(RoundRect{at, V2(kCell * 0.47f), 0.01f}, Shade(col, -0.25f));
        // The lighter face is smaller than the block and shifted up and left, so the darker rim
        // shows wider on the right and at the foot, 0.013 against 0.005.
        c.Fill(RoundRect{at - V2(0.004f), V2(kCell * 0.38f), 0.008f},
               Vertical(at.y - 0.04f, Shade(col, 0.3f), at.y + 0.04f, col));
      }
    }
  });
}

// Game 4: a factory at night, its windows lit and its chimneys smoking under the moon.
ImageData FactoryCover(int) {
  return DrawIcon(kCoverSize, [](Canvas& c) {
    c.Cover(Vertical(0, Hex(0x0b132b), 0.7f, Hex(0x3a506b)));
    c.Fill(Circle{{0.8f, 0.18f}, 0.08f}, Hex(0xf1faee));
    // A circle near the sky's colour covers the moon's upper left and leaves a crescent. It is
    // paint, not a cut, so it has to follow the sky if that changes.
    c.Fill(Circle{{0.77f, 0.16f}, 0.07f}, Hex(0x1c2541));
    for (int i = 0; i < 2; ++i) {
      const float x = 0.22f + 0.2f * static_cast<float>(i);
      // The chimneys run down to 0.5, below the roof line at their place, so the hall painted
      // later hides their feet.
      c.Fill(RectFrom(x, 0.22f, x + 0.08f, 0.5f), Hex(0x5c677d));
      c.Fill(Circle{{x + 0.05f, 0.17f}, 0.05f}, Hex(0x8d99ae));
      c.Fill(Circle{{x + 0.1f, 0.11f}, 0.04f}, Hex(0x6c7a89));
    }
    const Polygon hall{{{0.1f, 0.5f},
                        {0.3f, 0.4f},
                        {0.3f, 0.5f},
                        {0.5f, 0.4f},
                        {0.5f, 0.5f},
                        {0.7f, 0.4f},
                        {0.9f, 0.5f},
                        {0.9f, 0.85f},
                        {0.1f, 0.85f}}};
    c.Shadow(hall, {0.01f, 0.02f}, 6.0f, 0.35f);
    c.Fill(hall, Vertical(0.4f, Hex(0x3d405b), 0.85f, Hex(0x22223b)));
    for (int row = 0; row < 2; ++row) {
      for (int col = 0; col < 5; ++col) {
        const float x = 0.16f + 0.15f * static_cast<float>(col);
        const float y = 0.56f + 0.13f * static_cast<float>(row);
        // Three of the ten windows stay dark: columns 0 and 3 in the upper row and column 2 in the
        // lower.
        c.Fill(RectFrom(x, y, x + 0.08f, y + 0.07f), (row + col) % 3 == 0 ? Hex(0x4a4e69) : Hex(0xffd166));
      }
    }
    c.Fill(RectFrom(0, 0.85f, 1, 1), Hex(0x1b1b2f));
  });
}

// Game 5: a ball on a striped pitch.
ImageData FootballCover(int) {
  return DrawIcon(kCoverSize, [](Canvas& c) {
    // The eight bands fill the whole picture, so this cover needs no background of its own.
    for (int i = 0; i < 8; ++i)
      c.Fill(RectFrom(0, i / 8.0f, 1, (i + 1) / 8.0f), i % 2 == 0 ? Hex(0x2d6a4f) : Hex(0x40916c));
    c.Fill(Ring{{0.5f, 0.5f}, 0.25f, 0.008f}, WithAlpha(kWhite, 0.8f));
    c.Fill(Capsule{{0, 0.5f}, {1, 0.5f}, 0.008f}, WithAlpha(kWhite, 0.8f));
    const Circle ball{{0.52f, 0.55f}, 0.17f};
    c.Fill(Ellipse{{0.56f, 0.73f}, {0.15f, 0.035f}}, WithAlpha(kBlack, 0.35f), 5.0f);
    c.Fill(ball, Radial({0.46f, 0.48f}, 0.25f, kWhite, Hex(0xced4da)));
    c.Fill(Meet{Polygon{RegularPoints(ball.c, 0.06f, 5, -kPi / 2)}, ball}, Hex(0x212529));
    for (int i = 0; i < 5; ++i) {
      const V2 at = Polar(ball.c, 0.15f, -kPi / 2 + i * 2 * kPi / 5);
      // The outer patches reach 0.15 + 0.05 = 0.2 from the centre, past the ball's radius of 0.17,
      // and Meet trims them to its edge. Their angle is half a turn from the direction they lie
      // in, so each points a corner at the middle patch.
      c.Fill(Meet{Polygon{RegularPoints(at, 0.05f, 5, kPi / 2 + i * 2 * kPi / 5)}, ball}, Hex(0x212529));
      // The seam joins the corner of the middle patch, at 0.06, to the facing corner of the outer
      // one, at 0.15 - 0.05 = 0.1.
      c.Fill(Capsule{Polar(ball.c, 0.06f, -kPi / 2 + i * 2 * kPi / 5), Polar(ball.c, 0.1f, -kPi / 2 + i * 2 * kPi / 5),
                     0.005f},
             Hex(0x495057));
    }
  });
}

// Game 6: a castle on a hill under the moon.
ImageData CastleCover(int) {
  return DrawIcon(kCoverSize, [](Canvas& c) {
    c.Cover(Vertical(0, Hex(0x14213d), 1, Hex(0x6a4c93)));
    Rng rng("GameCover6");
    Stars(c, rng, 50, 0.5f);
    c.Fill(Circle{{0.76f, 0.22f}, 0.09f}, Hex(0xfefae0));
    c.Fill(Ellipse{{0.5f, 1.0f}, {0.7f, 0.3f}}, Hex(0x1b1b3a));
    const Rgba stone = Hex(0x2b2d42);
    c.Fill(RectFrom(0.3f, 0.5f, 0.7f, 0.78f), stone);
    for (const float x : {0.25f, 0.5f, 0.75f}) {
      // The exact comparison holds because x comes from the same literal 0.5f; the middle tower is
      // the taller one.
      const float top = x == 0.5f ? 0.3f : 0.42f;
      c.Fill(RectFrom(x - 0.06f, top, x + 0.06f, 0.78f), stone);
      c.Fill(Polygon{{{x - 0.08f, top}, {x, top - 0.14f}, {x + 0.08f, top}}}, Hex(0x9d0208));
      c.Fill(RoundRect{{x, top + 0.08f}, {0.015f, 0.03f}, 0.012f}, Hex(0xffd166));
    }
    // Battlements stand on the wall's top edge at 0.5, each 0.04 wide with gaps of 0.045.
    for (int i = 0; i < 5; ++i) c.Fill(RectFrom(0.31f + 0.085f * i, 0.46f, 0.35f + 0.085f * i, 0.5f), stone);
    c.Fill(RoundRect{{0.5f, 0.72f}, {0.05f, 0.065f}, 0.045f}, Hex(0x14213d));
  });
}

}  // namespace

// Pairs each recipe name with its painter. The painters are local to this file, so a new cover
// reaches the rest of the program only through an entry here. They share a signature with an int
// that none of them uses.
std::vector<ImageRecipe> CoverSprites() {
  return OfSize(kCoverSize, kCoverSize,
                {
                    {"CoverSong1", MorningCover},
                    {"CoverSong2", DriveCover},
                    {"CoverSong3", SundayCover},
                    {"CoverSong4", MarketCover},
                    {"CoverSong5", RainCover},
                    {"CoverSong6", CityCover},
                    {"CoverSong7", BreezeCover},
                    {"CoverSong8", PorchCover},
                    {"CoverSong9", PixelCover},
                    {"CoverSong10", MirrorCover},
                    {"CoverSong11", StillCover},
                    {"CoverSong12", OrganCover},
                    {"GameCover1", RacingCover},
                    {"GameCover2", SpaceCover},
                    {"GameCover3", BlocksCover},
                    {"GameCover4", FactoryCover},
                    {"GameCover5", FootballCover},
                    {"GameCover6", CastleCover},
                });
}

}  // namespace fl::assets
