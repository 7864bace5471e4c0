// The computer's desktop with the browser open: a frame of game logic while a page loads and an
// app downloads, each started again as soon as it ends, every frame timed (headless; the counters
// give the worst single frame and the mean, in milliseconds); a frame of the desktop drawn at
// 1280 x 720 off-screen; and the interface's layout on a phone held upright, still or turning.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "platform/render/gl_renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_layout.h"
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

// The desktop's interface laid out with the browser open, on a phone held upright (0) and on one
// that turns, upright and back, every time (1): each window's pages are laid out again for the new
// shape in that same layout.
void BM_DesktopLayout(benchmark::State& state) {
  GameSession game(RunMode::Headless, "desktop", 7, {"setpref FirstMessage string readed"});
  std::string error = game.error.empty() ? SitAtTheBrowser(game) : game.error;
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  const bool turning = state.range(0) == 1;
  bool upright = true;
  SetScreenSize(game.world(), 720, 1280);
  UiFrame frame;
  for (auto _ : state) {
    if (turning) {
      upright = !upright;
      SetScreenSize(game.world(), upright ? 720 : 1280, upright ? 1280 : 720);
    }
    LayOutUi(game.world(), frame);
    benchmark::DoNotOptimize(frame.nodes.data());
  }
  state.counters["elements"] = static_cast<double>(frame.nodes.size());
}
BENCHMARK(BM_DesktopLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace fl
