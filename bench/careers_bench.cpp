// All the earning at once: ten minutes of game time, headless, with a channel of ten videos on the
// video platform, twenty clips on the phone and the slot machine spun every second in the casino
// window. Every frame of game logic is timed (the counters give the worst single frame and the
// mean, in milliseconds); the store's keys before and after, and its database file's size, show
// that the growth adds no keys without end. FLATLIFE_BENCH_REAL_TIME plays the ten minutes at the
// wall clock's pace instead of as fast as the frames go.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "game_session.h"
#include "money/casino_row_spin.h"

namespace fl {
namespace {

using bench::GameSession;

constexpr int kVideos = 10;
constexpr int kClips = 20;
constexpr int kFramesPerSecond = 60;
constexpr int kSeconds = 600;
constexpr const char* kClipCategories[] = {"Dance", "Cooking", "Animals", "Joke", "Eduction", "Monetization"};
constexpr char kMachine[] = "CasinoWindow/Content/CasinoMachine";

double KilobytesOf(const std::filesystem::path& file) {
  std::error_code error;
  const auto bytes = std::filesystem::file_size(file, error);
  return error ? 0 : static_cast<double>(bytes) / 1024;
}

// Ten videos and twenty clips as an earlier run stored them, the apps installed and signed in.
void StoreTheCareers(GameSession& game) {
  for (int i = 0; i < kVideos; ++i) {
    game.Do("setpref ZuzUrurViews" + std::to_string(i) + " int " + std::to_string(10 + i));
    game.Do("setpref ZuzUrurNames" + std::to_string(i) + " string Video " + std::to_string(i));
  }
  game.Do("setpref ZuzUrurCount int " + std::to_string(kVideos));
  for (int i = 0; i < kClips; ++i) {
    game.Do("setpref TTcontentNames" + std::to_string(i) + " string " + kClipCategories[i % 6]);
    game.Do("setpref TTcontentViews" + std::to_string(i) + " int " + std::to_string(1000 + 37 * i));
  }
  game.Do("setpref TTcontentCount int " + std::to_string(kClips));
}

void BM_CareersTenMinutes(benchmark::State& state) {
  GameSession game(RunMode::Headless, "careers", 13);
  std::string error = game.error;
  if (error.empty()) {
    StoreTheCareers(game);
    error = game.EnterGame({"setpref FirstMessage string readed", "setpref 0 string readed",
                            "setpref ZuzUrur_Downloaded string true", "setpref ZuzUrurRegister string Login",
                            "setpref Casino_Downloaded string true", "setpref BankBalance float 5000"});
  }
  if (error.empty()) error = bench::SitAndOpen(game, "CasinoLauncherIcon", "CasinoWindow");
  const SceneObject* machine = game.world().Find(kMachine);
  const CasinoRowSpin* slot = machine ? machine->GetComponent<CasinoRowSpin>() : nullptr;
  if (error.empty() && !slot) error = "the casino has no slot machine";
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  const size_t keysBefore = Value::parse(game.Do("prefs")).size();
  const double followersBefore = Value::parse(game.Do("get ZoraRezar.followers")).get<double>();
  const std::string spin = std::string("click ") + kMachine + "/CasinoSpin";
  double worst = 0;
  double total = 0;
  int spins = 0;
  int worstFrame = 0;
  int overHalf = 0;
  // FLATLIFE_BENCH_REAL_TIME paces the frames at 60 a second of the wall clock, as a player's
  // ten minutes run; the store then gets the quiet moments in which it folds its log back.
  const bool realTime = std::getenv("FLATLIFE_BENCH_REAL_TIME") != nullptr;
  auto next = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (int second = 0; second < kSeconds; ++second) {
      for (int i = 0; i < kFramesPerSecond; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (i == 0) {
          game.Do(spin);  // the press runs a frame of its own
          spins += slot->Spinning ? 1 : 0;
        } else {
          game.Frame();
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (ms > worst) {
          worst = ms;
          worstFrame = second * kFramesPerSecond + i;
        }
        if (ms > 0.5) {
          ++overHalf;
          if (std::getenv("FLATLIFE_BENCH_SLOW_FRAMES"))
            std::fprintf(stderr, "frame %d: %.3f ms\n", second * kFramesPerSecond + i, ms);
        }
        total += ms;
        if (realTime) {
          next += std::chrono::microseconds(16667);
          std::this_thread::sleep_until(next);
        }
      }
    }
  }
  game.Do("frames 1");  // the last frame's writes committed
  state.counters["worst_frame_ms"] = worst;
  state.counters["worst_frame_at"] = worstFrame;
  state.counters["frames_over_half_ms"] = overHalf;
  state.counters["mean_frame_ms"] = total / (kSeconds * kFramesPerSecond);
  state.counters["spins"] = spins;
  state.counters["video_subscribers"] = Value::parse(game.Do("pref ZuzUrurSubs")).is_number()
                                            ? Value::parse(game.Do("pref ZuzUrurSubs")).get<double>()
                                            : 0;
  state.counters["clip_followers_gained"] =
      Value::parse(game.Do("get ZoraRezar.followers")).get<double>() - followersBefore;
  state.counters["store_keys_before"] = static_cast<double>(keysBefore);
  state.counters["store_keys_after"] = static_cast<double>(Value::parse(game.Do("prefs")).size());
  state.counters["store_kb"] = KilobytesOf(game.dir() / "prefs.sqlite");
}
BENCHMARK(BM_CareersTenMinutes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(std::getenv("FLATLIFE_BENCH_REAL_TIME") ? 1 : 3);

}  // namespace
}  // namespace fl
