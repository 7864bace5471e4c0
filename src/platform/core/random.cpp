/*
 * Produces repeatable random numbers: a 64-bit seed is spread over four state words, and both
 * ranges draw from the one stream that Next advances, so an extra draw changes what later calls
 * get.
 */
#include "platform/core/random.h"

namespace fl {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(uint64_t seed) { Seed(seed); }

// The four words come from different mixer states, so they can't all be zero, a state Next would
// never leave.
void Random::Seed(uint64_t seed) {
  for (auto& s : s_) s = SplitMix(seed);
}

// xoshiro256**: fast, and the same sequence on every platform.
uint64_t Random::Next() {
  const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  // Widened first because b - a can overflow int. Range(3, 6) has span 3 and gives 3, 4 or 5.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  return static_cast<int>(a + static_cast<int64_t>(Next() % span));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
  return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

}  // namespace fl
