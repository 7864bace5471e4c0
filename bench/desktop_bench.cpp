// The computer's desktop with the browser open: a frame of game logic while a page loads and an
// app downloads, each started again as soon as it ends, every frame timed (headless; the counters
// give the worst single frame and the mean, in milliseconds); and a frame of the desktop drawn at
// 1280 x 720 off-screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "platform/render/gl_renderer.h"
#include "screens.h"

namespace fl {
namespace {

using bench::GameSession;

constexpr int kFrames = 1200;  // twenty seconds: several loads and five downloads
using bench::KeepBrowserBusy;
using bench::SitAtTheBrowser;

void BM_DesktopLogicFrame(benchmark::State& state) {
  GameSession game(RunMode::Headless, "desktop", 7, {"setpref FirstMessage string readed"});
  std::string error = game.error.empty() ? SitAtTheBrowser(game) : game.error;
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  double worst = 0;
  double total = 0;
  for (auto _ : state) {
    for (int i = 0; i < kFrames; ++i) {
      KeepBrowserBusy(game);
      const auto start = std::chrono::steady_clock::now();
      game.Frame();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      worst = std::max(worst, ms);
      total += ms;
    }
  }
  state.counters["worst_frame_ms"] = worst;
  state.counters["mean_frame_ms"] = total / kFrames;
}
BENCHMARK(BM_DesktopLogicFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void BM_DesktopDrawnFrame(benchmark::State& state) {
  GameSession game(RunMode::Offscreen, "desktop", 7, {"setpref FirstMessage string readed"});
  std::string error = game.error.empty() ? SitAtTheBrowser(game) : game.error;
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  game.Frame();
  FinishDrawing();
  for (auto _ : state) {
    KeepBrowserBusy(game);
    game.Frame();
    FinishDrawing();  // the frame is done only when the software renderer has drawn it
  }
}
BENCHMARK(BM_DesktopDrawnFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace fl
