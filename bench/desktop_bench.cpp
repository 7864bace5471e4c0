// The computer's desktop with the browser open: a frame of game logic while a page loads and an
// app downloads, each started again as soon as it ends, every frame timed (headless; the counters
// give the worst single frame and the mean, in milliseconds); a frame of the desktop drawn at
// 1280 x 720 off-screen; and the interface's layout on a phone held upright, still or turning.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "game_session.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_layout.h"

namespace fl {
namespace {

using bench::GameSession;

constexpr int kFrames = 1200;  // twenty seconds: several loads and five downloads
const std::string kDownload = "Site_darezido.com/Download";

// Seated with the browser open on a site. Returns why it did not come up, or "".
std::string SitAtTheBrowser(GameSession& game) {
  if (std::string error = bench::SitAndOpen(game, "BrowserIcon", "BrowserWindow"); !error.empty()) return error;
  game.Do("type HeadField darezido.com");
  game.Do("click GoButton");
  game.Do("step 1.3");
  return game.Do("active Site_darezido.com") == "true" ? "" : "the site did not load";
}

// Keeps a page loading and the app downloading.
void KeepBusy(GameSession& game) {
  if (game.Do("get ForwardSlider:Slider.value") == "0.0") game.Do("call Browser.ForwardSite");
  if (game.Do("active " + kDownload + "/DownloadingButton") != "true") {
    game.Do("call " + kDownload + ":BrowserAppDownloader.StopDownload");
    game.Do("call " + kDownload + ":BrowserAppDownloader.Download");
  }
}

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
      KeepBusy(game);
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
    KeepBusy(game);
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
