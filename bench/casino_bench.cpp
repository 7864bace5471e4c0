// The slot machine: ten minutes of game time headless in the casino window with the spin button
// pressed every second, every frame of game logic timed (the counters give the worst single
// frame and the mean, in milliseconds, the spins that ran, and the store's keys and its size on
// disk afterwards).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "game_session.h"
#include "money/casino_row_spin.h"

namespace fl {
namespace {

using bench::GameSession;

constexpr int kFramesPerSecond = 60;
constexpr int kSeconds = 600;
constexpr char kMachine[] = "CasinoWindow/Content/CasinoMachine";

double Milliseconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

double FileKilobytes(const std::filesystem::path& file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  return ec ? 0 : static_cast<double>(size) / 1024;
}

void BM_CasinoLogicFrame(benchmark::State& state) {
  GameSession game(RunMode::Headless, "casino", 7,
                   {"setpref FirstMessage string readed", "setpref Casino_Downloaded string true",
                    "setpref BankBalance float 5000"});
  std::string error = game.error.empty() ? bench::SitAndOpen(game, "CasinoLauncherIcon", "CasinoWindow") : game.error;
  SceneObject* machine = game.world().Find(kMachine);
  const CasinoRowSpin* slot = machine ? machine->GetComponent<CasinoRowSpin>() : nullptr;
  if (error.empty() && !slot) error = "the casino has no slot machine";
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  const std::string spin = std::string("click ") + kMachine + "/CasinoSpin";
  double worst = 0;
  double total = 0;
  int spins = 0;
  for (auto _ : state) {
    for (int second = 0; second < kSeconds; ++second) {
      // The press runs a frame of its own.
      auto start = std::chrono::steady_clock::now();
      game.Do(spin);
      double ms = Milliseconds(start);
      spins += slot->Spinning ? 1 : 0;
      worst = std::max(worst, ms);
      total += ms;
      for (int i = 1; i < kFramesPerSecond; ++i) {
        start = std::chrono::steady_clock::now();
        game.Frame();
        ms = Milliseconds(start);
        worst = std::max(worst, ms);
        total += ms;
      }
    }
  }
  game.Do("step 0.1");  // the last frame's writes committed
  state.counters["worst_frame_ms"] = worst;
  state.counters["mean_frame_ms"] = total / (kSeconds * kFramesPerSecond);
  state.counters["spins"] = spins;
  state.counters["store_keys"] = static_cast<double>(Value::parse(game.Do("prefs")).size());
  // The write-ahead log is folded into the store at SQLite's own checkpoints.
  state.counters["store_kb"] = FileKilobytes(game.dir() / "prefs.sqlite");
  state.counters["store_log_kb"] = FileKilobytes(game.dir() / "prefs.sqlite-wal");
}
BENCHMARK(BM_CasinoLogicFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}  // namespace
}  // namespace fl
