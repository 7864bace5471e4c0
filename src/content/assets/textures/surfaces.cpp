// Tileable surfaces of the flat: floor planks, walls, furniture wood, bathroom tiles, bed fabric,
// carpet, ceiling, the fridge's brushed metal and the kitchen's marble. Each pixel is a function
// of its place in the tile alone, with noise that wraps at the tile's edges.
#include <algorithm>
#include <cmath>

#include "content/assets/draw/paint.h"
#include "content/assets/random.h"
#include "content/assets/recipes.h"
#include "content/assets/textures/noise.h"

namespace fl::assets {

namespace {

constexpr float kTau = 6.28318530718f;

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

template <class F>
ImageData Surface(int size, F&& colourAt) {
  ImageData img;
  img.width = img.height = size;
  img.rgba.resize(static_cast<size_t>(size) * size * 4);
  const float inv = 1.0f / static_cast<float>(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Rgba c = colourAt(x, y, (x + 0.5f) * inv, (y + 0.5f) * inv);
      uint8_t* p = &img.rgba[(static_cast<size_t>(y) * size + x) * 4];
      p[0] = Byte(c.r), p[1] = Byte(c.g), p[2] = Byte(c.b), p[3] = 255;
    }
  }
  return img;
}

float Fract(float x) { return x - static_cast<float>(FloorToInt(x)); }

float Hash01(uint32_t a, uint32_t b) {
  return static_cast<float>(Hash32(a * 0x9e3779b9u ^ Hash32(b)) >> 8) / 16777216.0f;
}

// Darkens towards a seam: 1 away from it, falling over `width` to `floor` on it.
float Seam(float distance, float width, float floor) {
  return floor + (1 - floor) * std::clamp(distance / width, 0.0f, 1.0f);
}

constexpr int kSize = 256;
constexpr float kPixel = 1.0f / kSize;

// Eight rows of planks, two planks a row, each row's joints shifted.
ImageData Floor(int) {
  const NoiseLayer grain(kSize, 3, 48, 4, 21);
  return Surface(kSize, [&](int x, int y, float u, float v) {
    constexpr int kRows = 8;
    const int row = std::min(kRows - 1, static_cast<int>(v * kRows));
    const float shift = Hash01(static_cast<uint32_t>(row), 7) * 0.5f;
    const float along = Fract(u - shift) * 2.0f;
    const int plank = static_cast<int>(along);
    const float inRow = v * kRows - static_cast<float>(row);
    const float tone = Hash01(static_cast<uint32_t>(row * 2 + plank), 11);
    const float g = grain.At(x + 37 * row, y + 29 * plank);
    // Fine growth lines along the plank, a few millimetres apart, bending gently.
    const float rings = 0.5f + 0.5f * std::sin((v * kRows * 14.0f + g * 1.6f) * kTau * 0.5f);
    Rgba c = Mix(Hex(0xc08552), Hex(0x8c5a34), 0.25f + 0.45f * tone);
    c = Mix(c, Shade(c, -0.3f), 0.6f * rings * g);
    const float seamX = std::min(Fract(along), 1 - Fract(along)) * 0.5f;
    const float seamY = std::min(inRow, 1 - inRow) / kRows;
    const float s = Seam(seamX, 1.5f * kPixel, 0.55f) * Seam(seamY, 1.5f * kPixel, 0.55f);
    return Shade(c, s - 1);
  });
}

ImageData Wall(int) {
  const NoiseLayer cloud(kSize, 4, 4, 5, 31), fleck(kSize, 64, 64, 1, 32);
  return Surface(kSize, [&](int x, int y, float, float) {
    return Shade(Hex(0xf2efe9), (cloud.At(x, y) - 0.5f) * 0.08f - (fleck.At(x, y) > 0.8f ? 0.03f : 0.0f));
  });
}

ImageData Wood(int) {
  const NoiseLayer warp(kSize, 2, 4, 3, 41), fibre(kSize, 32, 2, 2, 42);
  return Surface(kSize, [&](int x, int y, float u, float) {
    // Close, nearly straight growth lines: a tile is most of a metre of board.
    const float ring = Fract(u * 28.0f + warp.At(x, y) * 1.8f);
    const float band = std::pow(std::abs(ring - 0.5f) * 2.0f, 6.0f);
    const Rgba c = Mix(Hex(0x9c6b43), Hex(0x6f4628), band);
    return Shade(c, (fibre.At(x, y) - 0.5f) * 0.12f);
  });
}

ImageData Tiles(int) {
  const NoiseLayer glaze(kSize, 8, 8, 3, 51);
  return Surface(kSize, [&](int x, int y, float u, float v) {
    constexpr int kTiles = 4;
    const float gu = u * kTiles, gv = v * kTiles;
    const int tu = static_cast<int>(gu), tv = static_cast<int>(gv);
    const float fu = gu - static_cast<float>(tu), fv = gv - static_cast<float>(tv);
    const float edge = std::min(std::min(fu, 1 - fu), std::min(fv, 1 - fv)) / kTiles;
    if (edge < 1.5f * kPixel) return Hex(0xd3d8dd);
    const float tone = Hash01(static_cast<uint32_t>(tu), static_cast<uint32_t>(tv) + 5u);
    Rgba c = Mix(Hex(0xe9f2f9), Hex(0xd6e6f2), tone);
    c = Shade(c, -0.12f * (1 - Seam(edge - 1.5f * kPixel, 3.0f * kPixel, 0.0f)));
    const float gloss = std::max(0.0f, 1.0f - std::abs(fu - fv - 0.1f) * 4.0f);
    c = Shade(c, 0.12f * gloss * gloss);
    return Shade(c, (glaze.At(x, y) - 0.5f) * 0.04f);
  });
}

ImageData Fabric(int) {
  const NoiseLayer warpSlub(kSize, 2, 16, 3, 61), weftSlub(kSize, 16, 2, 3, 62);
  return Surface(kSize, [&](int x, int y, float u, float v) {
    constexpr int kThreads = 64;
    const float gu = u * kThreads, gv = v * kThreads;
    const int iu = static_cast<int>(gu), iv = static_cast<int>(gv);
    const bool warp = (iu + iv) % 2 == 0;
    const float across = warp ? gu - static_cast<float>(iu) : gv - static_cast<float>(iv);
    const float thread = std::sin(across * kTau * 0.5f);
    const float slub = warp ? warpSlub.At(x, y) : weftSlub.At(x, y);
    const Rgba c = Mix(Hex(0xdfe7f2), Hex(0xc9d6e8), slub);
    return Shade(c, (thread - 0.7f) * 0.12f);
  });
}

ImageData Carpet(int) {
  const NoiseLayer pile(kSize, 32, 32, 3, 71), cloud(kSize, 3, 3, 3, 72);
  return Surface(kSize, [&](int x, int y, float, float) {
    const Rgba c = Mix(Hex(0x9a8c7a), Hex(0x7d6f5f), cloud.At(x, y));
    return Shade(c, (pile.At(x, y) - 0.5f) * 0.3f);
  });
}

ImageData Ceiling(int) {
  const NoiseLayer cloud(kSize, 8, 8, 4, 81);
  return Surface(kSize,
                 [&](int x, int y, float, float) { return Shade(Hex(0xf7f7f4), (cloud.At(x, y) - 0.5f) * 0.05f); });
}

ImageData Metal(int) {
  const NoiseLayer brush(kSize, 2, 128, 2, 91);
  return Surface(kSize, [&](int x, int y, float, float v) {
    const float sheen = 0.5f + 0.5f * std::sin(v * kTau);
    return Shade(Mix(Hex(0xc3c8cf), Hex(0xe1e5ea), sheen), (brush.At(x, y) - 0.5f) * 0.12f);
  });
}

ImageData Marble(int) {
  const NoiseLayer warp(kSize, 2, 2, 3, 101), cloud(kSize, 6, 6, 2, 102), strength(kSize, 4, 4, 1, 103);
  return Surface(kSize, [&](int x, int y, float u, float v) {
    const float t = std::abs(std::sin(((u + v) * 2.0f + warp.At(x, y) * 2.0f) * kTau * 0.5f));
    const float vein = std::exp(-t * 7.0f) * (0.6f + 0.4f * strength.At(x, y));
    const Rgba base = Shade(Hex(0xf3f1ee), (cloud.At(x, y) - 0.5f) * 0.06f);
    return Mix(base, Hex(0x8e959c), vein * 0.7f);
  });
}

// A mirror: the pale grey-blue of a room seen in silvered glass, light where it shows the ceiling
// and the floor and darker across the middle, with two slanted streaks of sheen and a darker
// bevel round the edge. It meets itself at its edges like every surface here.
ImageData Mirror(int) {
  return Surface(kSize, [&](int, int, float u, float v) {
    Rgba c = Mix(Hex(0xdfe8ec), Hex(0xa3b3bd), 0.5f - 0.5f * std::cos(v * kTau));
    const float edge = std::min(std::min(u, 1 - u), std::min(v, 1 - v));
    const float slant = u + v * 0.6f;
    const float streak =
        std::max(0.0f, 1 - std::abs(slant - 0.45f) * 14) + 0.6f * std::max(0.0f, 1 - std::abs(slant - 0.62f) * 22);
    c = Shade(c, 0.22f * streak * std::clamp(edge * 12, 0.0f, 1.0f));
    return Shade(c, -0.25f * (1 - Seam(edge, 4 * kPixel, 0.0f)));
  });
}

}  // namespace

std::vector<ImageRecipe> SurfaceTextures() {
  return OfSize(kSize, kSize,
                {
                    {"Floor", Floor},
                    {"Wall", Wall},
                    {"Wood", Wood},
                    {"Tiles", Tiles},
                    {"Fabric", Fabric},
                    {"Carpet", Carpet},
                    {"Ceiling", Ceiling},
                    {"Metal", Metal},
                    {"Marble", Marble},
                    {"Mirror", Mirror},
                });
}

}  // namespace fl::assets
