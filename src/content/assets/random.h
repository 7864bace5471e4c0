#pragma once
// Integer randomness for the generators. Every asset seeds its own generator from its name, so
// adding or changing one asset never shifts the bytes of another.
#include <cstdint>
#include <string_view>

namespace fl::assets {

constexpr uint64_t HashName(std::string_view text) {
  uint64_t h = 1469598103934665603ull;
  for (const char c : text) {
    h ^= static_cast<uint8_t>(c);
    h *= 1099511628211ull;
  }
  return h;
}

constexpr uint64_t Mix64(uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ull;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebull;
  x ^= x >> 31;
  return x;
}

constexpr uint32_t Hash32(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}

// White noise in [-1, 1) addressed by position, so any stretch of a sound can be rebuilt alone.
inline float HashNoise(uint32_t seed, uint32_t n) {
  const uint32_t h = Hash32(n * 0x9e3779b9u ^ Hash32(seed));
  return static_cast<float>(static_cast<int32_t>(h)) * (1.0f / 2147483648.0f);
}

class Rng {
 public:
  explicit constexpr Rng(uint64_t seed) : state_(seed) {}
  explicit constexpr Rng(std::string_view name) : state_(HashName(name)) {}

  uint64_t Next() {
    state_ += 0x9e3779b97f4a7c15ull;
    return Mix64(state_);
  }
  // [0, 1)
  float Uniform() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }
  float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }
  // [lo, hi)
  int Int(int lo, int hi) {
    const uint64_t span = static_cast<uint64_t>(hi - lo);
    return span == 0 ? lo : lo + static_cast<int>(Next() % span);
  }
  bool Chance(float p) { return Uniform() < p; }

 private:
  uint64_t state_;
};

}  // namespace fl::assets
