/*
 * Fills a square tile with smooth noise by adding octaves of hashed lattice values. The
 * constructor starts from zeros, lets AddOctave add each octave into values_ and divides by the
 * summed strengths only at the end. Lattice numbers wrap in CellSpanOf, which makes opposite edges
 * meet.
 */
#include "content/assets/textures/noise.h"

#include "content/assets/random.h"

namespace fl::assets {

namespace {

// The top 24 bits fit a float exactly, so the result stays below 1.
float Lattice(int x, int y, uint32_t seed) {
  const uint32_t h = Hash32(static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^ seed);
  return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

// Its slope is zero at 0 and 1, so no creases show along the lattice lines.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// Where pixel i of size falls between lattice points of a wrapping lattice of cells.
struct CellSpan {
  int a, b;
  float t;
};
// Measures from the pixel's centre. With size 256 and 4 cells, pixel 255 gives x = 3.99, so a = 3
// and b wraps to 0.
CellSpan CellSpanOf(int i, int size, int cells) {
  const float x = (static_cast<float>(i) + 0.5f) * static_cast<float>(cells) / static_cast<float>(size);
  const int a = FloorToInt(x);
  return {a % cells, (a + 1) % cells, Fade(x - static_cast<float>(a))};
}

}  // namespace

// octaves must be at least 1, since total is a divisor. Three octaves add up to 1 + 0.5 + 0.25 =
// 1.75.
NoiseLayer::NoiseLayer(int size, int cellsX, int cellsY, int octaves, uint32_t seed)
    : size_(size), values_(static_cast<size_t>(size) * static_cast<size_t>(size), 0.0f) {
  float amp = 1, total = 0;
  for (int o = 0; o < octaves; ++o) {
    AddOctave(cellsX << o, cellsY << o, amp, seed + static_cast<uint32_t>(o) * 101u);
    total += amp;
    amp *= 0.5f;
  }
  for (float& v : values_) v /= total;
}

// Interpolates along each lattice row first, then between rows: a few operations a pixel.
void NoiseLayer::AddOctave(int cellsX, int cellsY, float amp, uint32_t seed) {
  std::vector<float> rows(static_cast<size_t>(cellsY) * static_cast<size_t>(size_));
  for (int j = 0; j < cellsY; ++j) {
    for (int x = 0; x < size_; ++x) {
      const CellSpan s = CellSpanOf(x, size_, cellsX);
      const float a = Lattice(s.a, j, seed), b = Lattice(s.b, j, seed);
      rows[static_cast<size_t>(j) * size_ + x] = a + (b - a) * s.t;
    }
  }
  for (int y = 0; y < size_; ++y) {
    const CellSpan s = CellSpanOf(y, size_, cellsY);
    const float* ra = &rows[static_cast<size_t>(s.a) * size_];
    const float* rb = &rows[static_cast<size_t>(s.b) * size_];
    float* out = &values_[static_cast<size_t>(y) * size_];
    for (int x = 0; x < size_; ++x) out[x] += amp * (ra[x] + (rb[x] - ra[x]) * s.t);
  }
}

}  // namespace fl::assets
