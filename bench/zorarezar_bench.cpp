// The short-clip app with twenty clips: ten minutes of game time headless with the phone open on
// the app, every frame timed (the counters give the worst single frame and the mean, in
// milliseconds), the followers the ticks brought and the store's size before and after (its
// keys, and its file in kilobytes once the log is folded in); and the tap that publishes a
// twenty-first clip, with the frame it runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "game_session.h"
#include "platform/prefs/pref_store.h"

namespace fl {
namespace {

using bench::GameSession;

constexpr int kClips = 20;
constexpr int kFrames = 10 * 60 * 60;  // ten minutes at 60 frames a second
constexpr const char* kCategories[] = {"Dance", "Cooking", "Animals", "Joke", "Eduction", "Monetization"};

// Twenty clips as an earlier run stored them, then into the game with the clips app open.
std::string OpenWithClips(GameSession& game) {
  for (int i = 0; i < kClips; ++i) {
    game.Do("setpref TTcontentNames" + std::to_string(i) + " string " + kCategories[i % 6]);
    game.Do("setpref TTcontentViews" + std::to_string(i) + " int " + std::to_string(1000 + 37 * i));
  }
  game.Do("setpref TTcontentCount int " + std::to_string(kClips));
  if (std::string error = game.EnterGame({"setpref FirstMessage string readed"}); !error.empty()) return error;
  game.Do("step 2");
  game.Do("call InputManager.Phone");
  game.Do("step 0.6");
  game.Do("down LockScreen");
  game.Do("step 0.55");
  game.Do("up LockScreen");
  game.Do("step 0.3");
  if (game.Do("click ClipsIcon") != "ok") return "the clips app did not open";
  game.Do("step 0.3");
  if (game.Do("get ZoraRezarUnits.Count") != std::to_string(kClips)) return "the twenty clips were not loaded";
  return "";
}

// The store file once everything written so far is in it (the log folded in).
double StoreKilobytes(const std::filesystem::path& dir) {
  Prefs().Flush();
  std::error_code ec;
  const auto size = std::filesystem::file_size(dir / "prefs.sqlite", ec);
  return ec ? 0 : static_cast<double>(size) / 1024;
}

// The game with its twenty clips and the app open; false, with the run marked, when it did not come.
bool Ready(GameSession& game, benchmark::State& state) {
  const std::string error = game.error.empty() ? OpenWithClips(game) : game.error;
  if (!error.empty()) state.SkipWithError(error.c_str());
  return error.empty();
}

void BM_ClipsTenMinutes(benchmark::State& state) {
  GameSession game(RunMode::Headless, "clips", 7, {"setpref FirstMessage string readed"});
  if (!Ready(game, state)) return;
  const double keysBefore = static_cast<double>(Prefs().Entries().size());
  const double kbBefore = StoreKilobytes(game.dir());
  const int followersBefore = std::stoi(game.Do("get ZoraRezar.followers"));
  double worst = 0;
  double total = 0;
  int worstAt = 0;
  for (auto _ : state) {
    for (int i = 0; i < kFrames; ++i) {
      const auto start = std::chrono::steady_clock::now();
      game.Frame();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (ms > worst) worstAt = i;
      worst = std::max(worst, ms);
      total += ms;
    }
  }
  state.counters["worst_frame_ms"] = worst;
  state.counters["worst_frame_at"] = worstAt;
  state.counters["mean_frame_ms"] = total / kFrames;
  state.counters["followers_gained"] = std::stoi(game.Do("get ZoraRezar.followers")) - followersBefore;
  state.counters["keys_before"] = keysBefore;
  state.counters["keys_after"] = static_cast<double>(Prefs().Entries().size());
  state.counters["store_kb_before"] = kbBefore;
  state.counters["store_kb_after"] = StoreKilobytes(game.dir());
}
BENCHMARK(BM_ClipsTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The twelfth tap publishes: the list grows by an item and the store rewrites every clip.
void BM_ClipsPublishingTap(benchmark::State& state) {
  GameSession game(RunMode::Headless, "clips-publish", 7, {"setpref FirstMessage string readed"});
  if (!Ready(game, state)) return;
  double worst = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game.Do("click ClipsNewButton");
    game.Do("click ClipsTileAnimals");
    for (int i = 0; i < 11; ++i) game.Do("click ClipsTapArea");
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    game.Do("click ClipsTapArea");
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    worst = std::max(worst, ms);
  }
  state.counters["worst_tap_ms"] = worst;
  state.counters["clips_after"] = std::stod(game.Do("get ZoraRezarUnits.Count"));
}
BENCHMARK(BM_ClipsPublishingTap)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace fl
