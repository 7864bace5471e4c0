#pragma once
// Measurements the asset tests share.
#include <cstdint>
#include <string_view>
#include <vector>

#include "content/assets/assets.h"

namespace fl::assets::testing {

uint64_t Fnv(const void* data, size_t bytes);
uint64_t HashOf(const SoundData& s);
uint64_t HashOf(const ImageData& img);

struct Level {
  double peak = 0, rms = 0, mean = 0;  // as shares of full scale
  size_t clipped = 0;                  // samples at full scale
};
Level Measure(const int16_t* samples, size_t count);
inline Level Measure(const std::vector<int16_t>& s) { return Measure(s.data(), s.size()); }

// The whole clip read back through RenderSound in uneven chunks.
std::vector<int16_t> RenderInChunks(std::string_view name, size_t chunk);

// Mean absolute difference between two pixel columns (or rows), over the colour channels.
double ColumnDifference(const ImageData& img, int a, int b);
double RowDifference(const ImageData& img, int a, int b);

}  // namespace fl::assets::testing
