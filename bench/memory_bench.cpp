// Memory over a long stretch of drawn play, off-screen at 1280 x 720 on medium: the player stands
// in the flat, then opens the phone, the browser at the desk and a stream's channel in turn, over
// and over. Resident memory is read every simulated second; the counters give it after the first
// minute, at the end and at its peak, in MiB, and the growth from the first minute to the end
// (growth_pct, which stays within 10 when memory is flat), and what the atlases take at the end;
// the curve, a point a minute, goes to the error stream. The argument is the number of frames (60
// a second); the short run shows the trend, the long one is the half-hour figure.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "game_session.h"
#include "platform/render/atlas.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/glyph_atlas.h"

namespace fl {
namespace {

using bench::GameSession;

constexpr int kFramesPerSecond = 60;
constexpr int kFirstMinute = 60 * kFramesPerSecond;
constexpr int kFramesPerStep = 4 * kFramesPerSecond;

double ResidentMiB() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// One of the things the player does in turn, each held for a few seconds of drawn frames.
void Act(GameSession& game, int step) {
  switch (step % 4) {
    case 0: game.Do("call InputManager.Phone"); break;  // the phone comes up
    case 1:
      game.Do("call InputManager.Phone");  // put away; at the desk, the browser on a site
      if (bench::SitAndOpen(game, "BrowserIcon", "BrowserWindow").empty()) {
        game.Do("type HeadField darezido.com");
        game.Do("click GoButton");
      }
      break;
    case 2:
      game.Do("click LeaveComputer");
      bench::SitAndOpen(game, "DarEzidoLauncherIcon", "DarEzidoWindow");
      break;
    default: game.Do("click LeaveComputer"); break;  // back on the feet in the flat
  }
}

void BM_MemoryOverDrawnPlay(benchmark::State& state) {
  const int frames = static_cast<int>(state.range(0));
  double firstMinute = 0, last = 0, peak = 0;
  for (auto _ : state) {
    GameSession game(RunMode::Offscreen, "memory", 5,
                     {"setpref FirstMessage string readed", "setpref 2Watch_Downloaded string true",
                      "setpref 2WatchRegister string Login", "setpref HowToPlay string true"});
    if (!game.error.empty()) {
      state.SkipWithError(game.error.c_str());
      return;
    }
    for (int frame = 1, step = 0; frame <= frames; ++frame) {
      if (frame % kFramesPerStep == 0) Act(game, step++);
      game.Frame();
      if (frame % kFramesPerSecond != 0) continue;
      FinishDrawing();
      last = ResidentMiB();
      peak = std::max(peak, last);
      if (frame == kFirstMinute) firstMinute = last;
      if (frame % kFirstMinute == 0) std::fprintf(stderr, "minute %d: %.1f MiB\n", frame / kFirstMinute, last);
    }
  }
  state.counters["rss_first_minute_mib"] = firstMinute;
  state.counters["rss_end_mib"] = last;
  state.counters["rss_peak_mib"] = peak;
  state.counters["growth_pct"] = firstMinute > 0 ? (last - firstMinute) / firstMinute * 100 : 0;
  // What the interface's two atlases take at the end, in MiB.
  state.counters["glyph_atlas_mib"] = static_cast<double>(GlyphAtlas::Get().Bytes()) / (1024.0 * 1024.0);
  const double side = Atlas::Get().size();
  state.counters["picture_atlas_mib"] = side * side * 4 / (1024.0 * 1024.0);
}
// Six minutes of play, and the half hour.
BENCHMARK(BM_MemoryOverDrawnPlay)->Arg(6 * 60 * kFramesPerSecond)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_MemoryOverDrawnPlay)->Arg(30 * 60 * kFramesPerSecond)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace fl
