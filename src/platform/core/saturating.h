#pragma once
// Whole-number sums that stop at the ends of the range instead of wrapping round: counts and
// amounts that come from outside the game (the store, the driver, a bound button) can be anything.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace fl {

constexpr int SaturatingAdd(int a, int b) {
  constexpr int64_t lo = std::numeric_limits<int>::min();
  constexpr int64_t hi = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(static_cast<int64_t>(a) + static_cast<int64_t>(b), lo, hi));
}

// A count (followers, views, streams) after a change: never below zero, never past the largest int.
constexpr int AddToCount(int count, int change) { return std::max(0, SaturatingAdd(count, change)); }

}  // namespace fl
