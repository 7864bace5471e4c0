#pragma once
#include <cstdint>

namespace fl {

// The game's one random generator; seedable so a run is repeatable.
class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed);
  void Seed(uint64_t seed);
  // Between a (included) and b (excluded); a when b <= a.
  int Range(int a, int b);
  // Between a and b, both included.
  float Range(float a, float b);
  float Value();  // 0 to 1, both included
  uint64_t Next();

 private:
  uint64_t s_[4];
};

}  // namespace fl
