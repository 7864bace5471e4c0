/*
 * Boils sounds and images down to numbers a test can compare: hashes for sameness, levels for
 * loudness, and averaged colour differences for seams. Nothing is kept between calls.
 * RenderInChunks is the one helper that reads from the catalogue, through SoundLength and
 * RenderSound; the others work on data the caller already holds.
 */
#include "content/asset_checks.h"

#include <cmath>
#include <cstdlib>

namespace fl::assets::testing {

uint64_t Fnv(const void* data, size_t bytes) {
  uint64_t h = 1469598103934665603ull;
  const auto* p = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < bytes; ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
  return h;
}

uint64_t HashOf(const SoundData& s) {
  return Fnv(s.samples.data(), s.samples.size() * sizeof(int16_t)) ^ static_cast<uint64_t>(s.sampleRate);
}

// Width goes to the upper half, so 64 x 32 and 32 x 64 images with the same bytes hash apart.
uint64_t HashOf(const ImageData& img) {
  return Fnv(img.rgba.data(), img.rgba.size()) ^ (static_cast<uint64_t>(img.width) << 32) ^
         static_cast<uint64_t>(img.height);
}

Level Measure(const int16_t* samples, size_t count) {
  Level l;
  // Returning the zeroed Level avoids dividing by a zero count below.
  if (count == 0) return l;
  double sq = 0, sum = 0;
  for (size_t i = 0; i < count; ++i) {
    const double v = samples[i] / 32768.0;
    l.peak = std::max(l.peak, std::abs(v));
    sq += v * v;
    sum += v;
    if (samples[i] >= 32767 || samples[i] <= -32767) ++l.clipped;
  }
  l.rms = std::sqrt(sq / static_cast<double>(count));
  l.mean = sum / static_cast<double>(count);
  return l;
}

std::vector<int16_t> RenderInChunks(std::string_view name, size_t chunk) {
  const size_t length = SoundLength(name);
  std::vector<int16_t> out(length);
  // A chunk of 0 would loop forever. With length 10000 and chunk 4093 the counts are 4093, 4093
  // and 1814.
  for (size_t at = 0; at < length; at += chunk) {
    const size_t count = std::min(chunk, length - at);
    if (!RenderSound(name, at, count, out.data() + at)) return {};
  }
  return out;
}

namespace {
int Channel(const ImageData& img, int x, int y, int c) {
  return img.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + c];
}
}  // namespace

double ColumnDifference(const ImageData& img, int a, int b) {
  double sum = 0;
  for (int y = 0; y < img.height; ++y) {
    for (int c = 0; c < 3; ++c) sum += std::abs(Channel(img, a, y, c) - Channel(img, b, y, c));
  }
  return sum / (img.height * 3.0);
}

double RowDifference(const ImageData& img, int a, int b) {
  double sum = 0;
  for (int x = 0; x < img.width; ++x) {
    for (int c = 0; c < 3; ++c) sum += std::abs(Channel(img, x, a, c) - Channel(img, x, b, c));
  }
  return sum / (img.width * 3.0);
}

}  // namespace fl::assets::testing
