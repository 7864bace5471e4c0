// Desktop wallpapers, 16:9: landscapes, the sea, a night city and two abstract ones.
#include <cmath>

#include "content/assets/random.h"
#include "content/assets/recipes.h"
#include "content/assets/sprites/common.h"

namespace fl::assets {

namespace {

constexpr int kWidth = 640, kHeight = 360;
// The cast comes before the division; in whole numbers 640 / 360 would be 1 instead of 1.78.
constexpr float kWide = static_cast<float>(kWidth) / kHeight;

// The picture's height is one unit, so paint works with y from 0 to 1 and x from 0 to kWide.
template <class F>
ImageData DrawWallpaper(F&& paint) {
  return Draw(kWidth, kHeight, static_cast<float>(kHeight), paint);
}

// Three colours top to bottom, the middle one at mid.
Rgba Sky(float y, Rgba top, Rgba middle, Rgba bottom, float mid) {
  // mid has to lie between 0 and 1, as both it and 1 - mid are divisors. With mid = 0.45, y = 0.9
  // is 0.45 / 0.55 = 0.82 of the way from middle to bottom.
  return y < mid ? Mix(top, middle, y / mid) : Mix(middle, bottom, std::min(1.0f, (y - mid) / (1 - mid)));
}

// The ground below height(x) across the whole width, down to bottom: layers in front hide the
// rest, and stopping there saves painting it.
template <class H>
Skyline Ridge(H&& height, float bottom = 1.05f) {
  // The extra 0.05 on either side keeps the shape's upright edges out of the picture.
  return SkylineOf(-0.05f, kWide + 0.05f, bottom, height);
}

ImageData Mountains(int) {
  return DrawWallpaper([](Canvas& c) {
    c.Cover([](V2 p) { return Sky(p.y, Hex(0x2b1055), Hex(0xd16ba5), Hex(0xffc371), 0.45f); });
    const V2 sun{1.2f, 0.56f};
    // The glow fades to zero alpha exactly at the circle's radius, so no rim shows.
    c.Fill(Circle{sun, 0.3f}, Radial(sun, 0.3f, WithAlpha(Hex(0xffe29a), 0.55f), WithAlpha(Hex(0xffe29a), 0.0f)));
    c.Fill(Circle{sun, 0.11f}, Hex(0xfff1c1), 2.0f);
    const auto far = [](float x) { return 0.55f - 0.1f * std::sin(x * 3.1f + 0.5f) - 0.05f * std::sin(x * 7.3f); };
    const auto mid = [](float x) {
      return 0.66f - 0.12f * std::sin(x * 2.3f + 2.0f) - 0.04f * std::sin(x * 9.1f + 1.0f);
    };
    const auto near = [](float x) { return 0.82f - 0.07f * std::sin(x * 1.7f + 0.3f) - 0.02f * std::sin(x * 11.0f); };
    // Back to front. Each bottom must lie below the lowest dip of the ridge in front, or sky would
    // show through: mid dips to at most 0.82 and far stops at 0.84; near dips to at most 0.91 and
    // mid stops at 0.92.
    c.Fill(Ridge(far, 0.84f), Vertical(0.4f, Hex(0x9c6ba8), 0.8f, Hex(0x7a4f91)));
    c.Fill(Ridge(mid, 0.92f), Vertical(0.5f, Hex(0x5e3b7a), 0.9f, Hex(0x442a63)));
    c.Fill(Ridge(near), Vertical(0.7f, Hex(0x2d1b45), 1.0f, Hex(0x1d1030)));
  });
}

ImageData Sea(int) {
  return DrawWallpaper([](Canvas& c) {
    c.Cover([](V2 p) { return Sky(p.y, Hex(0x5fa8d3), Hex(0xbde0fe), Hex(0xffe5d9), 0.4f); });
    const V2 sun{0.55f, 0.5f};
    c.Fill(Circle{sun, 0.25f}, Radial(sun, 0.25f, WithAlpha(Hex(0xfff3b0), 0.6f), WithAlpha(Hex(0xfff3b0), 0.0f)));
    c.Fill(Circle{sun, 0.08f}, Hex(0xfffbe6), 2.0f);
    // A low hump on the horizon, 0.03 high at x = 1.4 and fading to either side. It ends at 0.62,
    // behind the first wave, which never dips below 0.606.
    c.Fill(Ridge([](float x) { return 0.57f - 0.03f * std::exp(-(x - 1.4f) * (x - 1.4f) * 30.0f); }, 0.62f),
           Hex(0x6c91bf));
    constexpr uint32_t kBlues[] = {0x3a7ca5, 0x2f6690, 0x245b86, 0x16425b, 0x0f3048};
    for (int i = 0; i < 5; ++i) {
      const float base = 0.6f + 0.09f * i;
      const float k = 6.0f + 3.0f * i, a = 0.006f + 0.004f * i, phase = 1.3f * i;
      // The next wave starts 0.09 lower and dips by its own a, at most 0.022, so 0.12 is enough to
      // leave no gap. The last one runs past the picture's bottom.
      const float bottom = i < 4 ? base + 0.12f : 1.05f;
      c.Fill(Ridge([&](float x) { return base - a * std::sin(x * k + phase); }, bottom), Hex(kBlues[i]));
    }
    // The sun's reflection: dashes centred on its x of 0.55 that widen and fade towards the
    // viewer, from alpha 0.55 down to 0.2.
    for (int i = 0; i < 8; ++i) {
      const float y = 0.6f + 0.048f * i, w = 0.025f + 0.012f * i;
      c.Fill(Capsule{{0.55f - w, y}, {0.55f + w, y}, 0.005f}, WithAlpha(Hex(0xfff3b0), 0.55f - 0.05f * i));
    }
  });
}

ImageData Bokeh(int) {
  return DrawWallpaper([](Canvas& c) {
    c.Cover(Linear({0, 0}, Hex(0x10002b), {kWide, 1}, Hex(0x5a189a)));
    Rng rng("Wallpaper3");
    constexpr uint32_t kLights[] = {0xf72585, 0x4cc9f0, 0x7209b7, 0xffb703, 0x80ffdb};
    for (int i = 0; i < 46; ++i) {
      const V2 at{rng.Range(0, kWide), rng.Range(0, 1)};
      const float r = rng.Range(0.02f, 0.13f);
      // The 5 is the number of entries in kLights; change them together.
      const Rgba col = Hex(kLights[rng.Int(0, 5)], rng.Range(0.12f, 0.4f));
      c.Fill(Circle{at, r}, Radial(at, r, Shade(col, 0.3f), col), rng.Range(1.5f, 9.0f));
    }
  });
}

ImageData City(int) {
  return DrawWallpaper([](Canvas& c) {
    c.Cover([](V2 p) { return Sky(p.y, Hex(0x0b132b), Hex(0x1c2541), Hex(0x5c4d7d), 0.5f); });
    // Stars, walls and windows all draw from this one generator, so an added or removed draw
    // changes everything painted after it.
    Rng rng("Wallpaper4");
    for (int i = 0; i < 70; ++i) {
      c.Fill(Circle{{rng.Range(0, kWide), rng.Range(0, 0.55f)}, rng.Range(0.0015f, 0.004f)},
             WithAlpha(kWhite, rng.Range(0.4f, 0.95f)));
    }
    c.Fill(Circle{{1.45f, 0.2f}, 0.12f},
           Radial({1.45f, 0.2f}, 0.12f, WithAlpha(Hex(0xfff4d6), 0.25f), WithAlpha(Hex(0xfff4d6), 0)), 4.0f);
    c.Fill(Cut{Circle{{1.45f, 0.2f}, 0.06f}, Circle{{1.48f, 0.18f}, 0.05f}}, Hex(0xfff4d6));
    // The paler, taller layer is painted first, so the darker one stands in front of it. Each
    // building is at least 0.07 wide, so x always advances, and the last may run off the right
    // edge.
    for (int layer = 0; layer < 2; ++layer) {
      float x = -0.02f;
      const Rgba wall = layer == 0 ? Hex(0x2a2f55) : Hex(0x141833);
      while (x < kWide) {
        const float w = rng.Range(0.07f, 0.15f);
        const float top = layer == 0 ? rng.Range(0.35f, 0.6f) : rng.Range(0.5f, 0.78f);
        c.Fill(RectFrom(x, top, x + w - 0.006f, 1.02f), wall);
        for (float wy = top + 0.03f; wy < 0.98f; wy += 0.04f) {
          // Stopping at x + w - 0.02 keeps a window 0.011 wide inside the wall, which ends at x +
          // w - 0.006.
          for (float wx = x + 0.015f; wx < x + w - 0.02f; wx += 0.025f) {
            if (rng.Chance(layer == 0 ? 0.25f : 0.4f)) {
              c.Fill(RectFrom(wx, wy, wx + 0.011f, wy + 0.018f), Hex(0xffd166, rng.Range(0.5f, 0.95f)));
            }
          }
        }
        x += w;
      }
    }
  });
}

ImageData Waves(int) {
  return DrawWallpaper([](Canvas& c) {
    c.Cover(Linear({0, 0}, Hex(0xa8dadc), {kWide, 1}, Hex(0xffcad4)));
    constexpr uint32_t kBands[] = {0x7bdff2, 0xb2f7ef, 0xf7d6e0, 0xf2b5d4, 0x9381ff};
    for (int i = 0; i < 5; ++i) {
      const float base = 0.3f + 0.16f * i;
      const float k = 2.2f + 0.4f * i, phase = 0.9f * i;
      // The next band's edge lies at most 0.16 + 0.13 = 0.29 below this base, so ending at 0.3
      // leaves no gap.
      const float bottom = i < 4 ? base + 0.3f : 1.05f;
      const Skyline band = Ridge(
          [&](float x) { return base + 0.1f * std::sin(x * k + phase) + 0.03f * std::sin(x * 5.1f + i); }, bottom);
      // Only the part down to base + 0.16 casts the shadow. That still holds the whole wavy edge,
      // which dips to base + 0.13 at most, and the shift of -0.01 moves the shadow up onto the
      // band behind.
      c.Shadow(Meet{band, RectFrom(-0.1f, 0, kWide + 0.1f, base + 0.16f)}, {0, -0.01f}, 8.0f, 0.12f);
      c.Fill(band, Vertical(base - 0.12f, Hex(kBands[i], 0.9f), base + 0.4f, Shade(Hex(kBands[i]), -0.15f)));
    }
  });
}

}  // namespace

// Bokeh and City pass strings equal to their names here to Rng, but those are separate literals: a
// new name here leaves the pictures as they are.
std::vector<ImageRecipe> WallpaperSprites() {
  return OfSize(kWidth, kHeight,
                {{"Wallpaper1", Mountains},
                 {"Wallpaper2", Sea},
                 {"Wallpaper3", Bokeh},
                 {"Wallpaper4", City},
                 {"Wallpaper5", Waves}});
}

}  // namespace fl::assets
