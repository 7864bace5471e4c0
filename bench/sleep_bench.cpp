// Asleep: the game at sixty times the pace for a twelve-hour sleep, the heads-up display up with
// two needs at zero (the flash of one, the drowsy overlay of the other), the alarm clock ticking
// and the sleep screen's clock racing. Every frame of game logic timed (headless); the counters
// give the worst single frame and the median, in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "game_session.h"

namespace fl {
namespace {

using bench::GameSession;

constexpr int kHours = 12;
constexpr int kAsleepFrames = kHours * 60;  // one real second an hour at 60 frames a second

double TimedFrame(GameSession& game) {
  const auto start = std::chrono::steady_clock::now();
  game.Frame();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool FallAsleep(GameSession& game) {
  game.Do("set Needs.hunger 0");
  game.Do("set Needs.sleep 0");
  if (game.Do("use Bed") != "ok") return false;
  for (int i = 0; i < 30; ++i) game.Frame();
  game.Do("slide SleepTimeSlider " + std::to_string(kHours));
  return game.Do("click StartButton") == "ok" && game.Do("timescale") == "60.0";
}

void BM_GameFrameAsleep(benchmark::State& state) {
  GameSession game(RunMode::Headless, "sleep", 3, {"setpref FirstMessage string readed"});
  if (!game.error.empty()) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  game.Do("step 2");
  std::vector<double> frames;
  for (auto _ : state) {
    state.PauseTiming();
    const bool asleep = FallAsleep(game);
    state.ResumeTiming();
    if (!asleep) {
      state.SkipWithError("the player could not fall asleep");
      return;
    }
    for (int i = 0; i < kAsleepFrames - 2; ++i) frames.push_back(TimedFrame(game));
    state.PauseTiming();
    for (int i = 0; i < 120; ++i) game.Frame();  // the alarm, the screen shrinking away
    game.Do("use AlarmClock");
    state.ResumeTiming();
  }
  std::sort(frames.begin(), frames.end());
  state.counters["worst_frame_ms"] = frames.empty() ? 0 : frames.back();
  state.counters["median_frame_ms"] = frames.empty() ? 0 : frames[frames.size() / 2];
  state.counters["frames"] = static_cast<double>(frames.size());
}
BENCHMARK(BM_GameFrameAsleep)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

}  // namespace
}  // namespace fl
