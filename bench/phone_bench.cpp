// The phone while the player walks: ten times taken out, unlocked by a half-second hold and put
// away again, every frame of game logic timed (headless). The counters give the worst single frame
// and the mean, in milliseconds: a frame that stalls matters more than the average.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "game_session.h"

namespace fl {
namespace {

using bench::GameSession;

constexpr int kCycles = 10;
constexpr int kFramesUp = 96;  // 1.6 s: past the toggle's wait of 1.5 s
constexpr int kHoldFrom = 20;  // the slide and the grow are over
constexpr int kHoldFor = 36;   // a little over the half second the lock asks for

// One frame of game logic; returns its length in milliseconds.
double TimedFrame(GameSession& game) {
  DriverDrag(0.5f, 0);  // a slow turn, so the walk meets walls and furniture
  const auto start = std::chrono::steady_clock::now();
  game.Frame();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Frames {
  double worst = 0;
  double total = 0;
  int count = 0;
  void Add(double ms) {
    worst = std::max(worst, ms);
    total += ms;
    ++count;
  }
};

void PhoneUp(GameSession& game, Frames& frames) {
  game.Do("call InputManager.Phone");
  for (int i = 0; i < kFramesUp; ++i) {
    if (i == kHoldFrom) game.Do("call UnlockPhone.UnLock");
    if (i == kHoldFrom + kHoldFor) game.Do("call UnlockPhone.CancelUnlock");
    frames.Add(TimedFrame(game));
  }
}

void PhoneDown(GameSession& game, Frames& frames) {
  game.Do("call InputManager.Phone");
  for (int i = 0; i < kFramesUp; ++i) frames.Add(TimedFrame(game));
}

void BM_PhoneWhileWalking(benchmark::State& state) {
  GameSession game(RunMode::Headless, "phone", 7, {"setpref FirstMessage string readed"});
  if (!game.error.empty()) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  game.Do("step 2");
  DriverStick(0.35f, 1);
  Frames frames;
  for (auto _ : state) {
    for (int cycle = 0; cycle < kCycles; ++cycle) {
      PhoneUp(game, frames);
      if (game.Do("active Phone") != "true" || game.Do("active LockScreen") != "false") {
        state.SkipWithError("the phone did not come up unlocked");
        return;
      }
      PhoneDown(game, frames);
    }
  }
  state.counters["worst_frame_ms"] = frames.worst;
  state.counters["mean_frame_ms"] = frames.count ? frames.total / frames.count : 0;
}
BENCHMARK(BM_PhoneWhileWalking)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}  // namespace
}  // namespace fl
