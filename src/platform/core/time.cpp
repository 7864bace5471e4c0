/*
 * Gives the wall-clock time in ticks, either from the system or, once Simulate has been called,
 * from a start value plus the run's real time and the sum of all moves since. After Simulate(S)
 * and Move(60), Now(1.5) is S + 615,000,000.
 */
#include "platform/core/time.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace fl {

// startTicks is the time at real time 0 of the run, not at this call. Earlier moves are dropped.
void WallClock::Simulate(uint64_t startTicks) {
  simulated_ = true;
  start_ = startTicks;
  offsetSeconds_ = 0;
}

void WallClock::Move(double seconds) { offsetSeconds_ += seconds; }

uint64_t WallClock::Now(double realtimeSinceStartup) const {
  if (!simulated_) return RealLocalNow();
  const double delta = (realtimeSinceStartup + offsetSeconds_) * kTicksPerSecond;
  const double ticks = static_cast<double>(start_) + std::round(delta);
  // Moves may be negative; a time before tick 0 stops at 0, since converting a negative double to
  // unsigned is undefined.
  return ticks <= 0 ? 0 : static_cast<uint64_t>(ticks);
}

// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
static constexpr uint64_t kUnixEpochTicks = 621355968000000000ULL;

uint64_t WallClock::RealLocalNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // Seconds east of UTC, daylight saving included: at UTC+2 it is 7200, which adds 72,000,000,000
  // ticks.
  const int64_t utcOffset = local.tm_gmtoff;
  const int64_t sinceEpoch = duration_cast<microseconds>(now.time_since_epoch()).count() * 10;
  return kUnixEpochTicks + static_cast<uint64_t>(sinceEpoch + utcOffset * static_cast<int64_t>(kTicksPerSecond));
}

}  // namespace fl
