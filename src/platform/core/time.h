#pragma once
#include <cstdint>

namespace fl {

// The clocks of the frame. Game time follows the time scale, real time does not.
struct Time {
  float timeScale = 1;
  float deltaTime = 0;          // game seconds of this frame
  float unscaledDeltaTime = 0;  // real seconds of this frame
  double time = 0;              // game seconds since start
  double realtimeSinceStartup = 0;
  uint64_t frameCount = 0;
};

// Local wall-clock time as 100-nanosecond ticks since 0001-01-01 00:00.
class WallClock {
 public:
  // Real local time, or simulated: the start value plus the real time of the run plus moves.
  void Simulate(uint64_t startTicks);
  bool simulated() const { return simulated_; }
  void Move(double seconds);
  uint64_t Now(double realtimeSinceStartup) const;
  static uint64_t RealLocalNow();

 private:
  bool simulated_ = false;
  uint64_t start_ = 0;
  double offsetSeconds_ = 0;
};

inline constexpr uint64_t kTicksPerSecond = 10'000'000;

}  // namespace fl
