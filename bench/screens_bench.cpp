// What each screen the player spends long in costs to draw against the flat's own frame, off-screen
// at 1280 x 720 on whatever GL is here (Mesa's software renderer on a machine without a GPU): the
// flat turning on the spot, the phone up and unlocked, the desktop with the browser loading a page
// and downloading an app, and the stream card screen with a card swiped every second. Each frame
// ends with FinishDrawing, so the time is the drawing's, not a queue's; the counters say how many
// canvases a frame sent to the GPU again, how many KiB, and what making the interface's
// triangles costs (ui_build_us, laying out included). At the end a table gives each
// screen's median frame (wall clock, and the main thread's CPU) and its ratio to the flat's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "platform/render/gl_renderer.h"
#include "platform/render/ui_draw_list.h"
#include "platform/ui/ui_draw.h"
#include "screens.h"

namespace fl {
namespace {

using bench::GameSession;

using bench::kFramesPerSwipe;

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Each screen's mean frame of every repetition, in seconds: wall clock and main thread.
struct Samples {
  std::vector<double> wall, thread;
};
std::map<std::string, Samples>& Figures() {
  static std::map<std::string, Samples> figures;
  return figures;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Draws frames in the loop, with `each` run before every frame (driver lines of what the player
// does), and keeps the repetition's mean frame under the screen's name.
template <class Each>
void DrawFrames(benchmark::State& state, GameSession& game, const std::string& screen, Each&& each) {
  game.Frame();
  FinishDrawing();
  const RenderStatistics sentBefore = RenderStats();
  const auto startWall = std::chrono::steady_clock::now();
  const double startThread = ThreadSeconds();
  for (auto _ : state) {
    each();
    game.Frame();
    FinishDrawing();  // the frame is done only when the software renderer has drawn it
  }
  const double frames = static_cast<double>(state.iterations());
  // What making the interface's triangles costs the main thread, every canvas of the screen.
  {
    UiDrawList list;
    constexpr int kBuilds = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kBuilds; ++i) BuildUiDrawList(game.world(), list);
    state.counters["ui_build_us"] =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kBuilds;
  }
  // What the interface sent to the GPU a frame: canvases whose triangles changed, and their bytes.
  state.counters["ui_sent_canvases"] =
      static_cast<double>(RenderStats().uiSegmentsSent - sentBefore.uiSegmentsSent) / frames;
  state.counters["ui_sent_kib"] =
      static_cast<double>(RenderStats().uiBytesSent - sentBefore.uiBytesSent) / frames / 1024;
  Samples& s = Figures()[screen];
  s.wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - startWall).count() / frames);
  s.thread.push_back((ThreadSeconds() - startThread) / frames);
}

void BM_FlatDrawn(benchmark::State& state) {
  GameSession game(RunMode::Offscreen, "screens-flat", 7);
  if (!game.error.empty()) return state.SkipWithError(game.error.c_str());
  game.Do("step 1");  // a second for the scene to settle
  DrawFrames(state, game, "flat", [] { DriverDrag(1, 0); });
}

void BM_PhoneDrawn(benchmark::State& state) {
  GameSession game(RunMode::Offscreen, "screens-phone", 7, {"setpref FirstMessage string readed"});
  if (!game.error.empty()) return state.SkipWithError(game.error.c_str());
  game.Do("step 1");
  game.Do("call InputManager.Phone");
  game.Do("step 0.4");
  game.Do("call UnlockPhone.UnLock");
  game.Do("step 0.8");
  game.Do("call UnlockPhone.CancelUnlock");
  game.Do("step 0.5");
  if (game.Do("active Phone") != "true" || game.Do("active LockScreen") != "false") {
    return state.SkipWithError("the phone did not come up unlocked");
  }
  DrawFrames(state, game, "phone", [] { DriverDrag(1, 0); });
}

void BM_DesktopDrawn(benchmark::State& state) {
  GameSession game(RunMode::Offscreen, "screens-desktop", 7, {"setpref FirstMessage string readed"});
  const std::string error = game.error.empty() ? bench::SitAtTheBrowser(game) : game.error;
  if (!error.empty()) return state.SkipWithError(error.c_str());
  DrawFrames(state, game, "desktop", [&] { bench::KeepBrowserBusy(game); });
}

void BM_StreamCardsDrawn(benchmark::State& state) {
  GameSession game(RunMode::Offscreen, "screens-stream", 11, bench::kStreamSetup);
  const std::string error = game.error.empty() ? bench::StartStream(game) : game.error;
  if (!error.empty()) return state.SkipWithError(error.c_str());
  int frame = 0;
  DrawFrames(state, game, "stream cards", [&] {
    if (++frame % kFramesPerSwipe) return;
    const char* side = frame / kFramesPerSwipe % 2 ? "CardGameScreen/GreenSide" : "CardGameScreen/RedSide";
    game.Do("click " + bench::kStreamScreen + side);
  });
}

// Four seconds of frames a repetition: a stream of a hundred cards outlasts every repetition.
constexpr int kFrames = 240;
BENCHMARK(BM_FlatDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kFrames)->Repetitions(5);
BENCHMARK(BM_PhoneDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kFrames)->Repetitions(5);
BENCHMARK(BM_DesktopDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kFrames)->Repetitions(5);
BENCHMARK(BM_StreamCardsDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kFrames)->Repetitions(5);

void PrintTable() {
  const auto flat = Figures().find("flat");
  if (flat == Figures().end()) return;
  const double flatWall = Median(flat->second.wall), flatThread = Median(flat->second.thread);
  std::printf("\n%-14s %14s %12s %18s %12s\n", "screen", "frame (ms)", "/ flat", "main thread (ms)", "/ flat");
  for (const char* screen : {"flat", "phone", "desktop", "stream cards"}) {
    const auto it = Figures().find(screen);
    if (it == Figures().end()) continue;
    const double wall = Median(it->second.wall), thread = Median(it->second.thread);
    std::printf("%-14s %14.2f %12.2f %18.2f %12.2f\n", screen, wall * 1e3, flatWall > 0 ? wall / flatWall : 0,
                thread * 1e3, flatThread > 0 ? thread / flatThread : 0);
  }
}

}  // namespace
}  // namespace fl

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fl::PrintTable();
  return 0;
}
