#pragma once
// Fractal value noise on a lattice that wraps, made a whole tile at a time, so every texture built
// from it tiles without a seam.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fl::assets {

// std::floor is a library call on baseline x86-64; the generators call this one in their loops.
inline int FloorToInt(float x) {
  const int i = static_cast<int>(x);
  return x < static_cast<float>(i) ? i - 1 : i;
}

// size by size values in [0, 1): cellsX by cellsY lattice cells at the coarsest octave, each
// further octave twice as fine and half as strong.
class NoiseLayer {
 public:
  NoiseLayer(int size, int cellsX, int cellsY, int octaves, uint32_t seed);
  // Any pixel position; it wraps round the tile.
  float At(int x, int y) const {
    const int m = size_ - 1;  // sizes are powers of two
    return values_[static_cast<std::size_t>(y & m) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(x & m)];
  }

 private:
  void AddOctave(int cellsX, int cellsY, float amp, uint32_t seed);

  int size_;
  std::vector<float> values_;
};

}  // namespace fl::assets
