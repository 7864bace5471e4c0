// A hundred-card stream played through the driver as fast as the card allows, one swipe a
// second: every frame of game logic timed (headless; the counters give the worst single frame and
// the mean, in milliseconds), and the finish screen's totals checked against the cards as judged
// one by one (totals_match is 1 when every total agrees).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "careers/streaming/darezido_streaming_process.h"
#include "platform/ui/image.h"
#include "screens.h"

namespace fl {
namespace {

using bench::GameSession;
using bench::kFramesPerSwipe;
using bench::kStreamScreen;
using bench::StartStream;
using bench::StreamProcess;

struct Totals {
  int views = 0;
  int subs = 0;
};

void BM_HundredCardStream(benchmark::State& state) {
  GameSession game(RunMode::Headless, "stream", 11, bench::kStreamSetup);
  std::string error = game.error.empty() ? StartStream(game) : game.error;
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  DarEzidoStreamingProcess& process = *StreamProcess(game);
  double worst = 0;
  double total = 0;
  int frames = 0;
  Totals expected;
  const auto timed = [&](auto&& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    worst = std::max(worst, ms);
    total += ms;
    ++frames;
  };
  for (auto _ : state) {
    for (int card = 0; card < 100; ++card) {
      // Every third answer wrong, on purpose: both verdicts are scored.
      const bool required = std::find(process.RequiredSprites.begin(), process.RequiredSprites.end(),
                                      process.mainImage->sprite) != process.RequiredSprites.end();
      const bool right = card % 3 != 2;
      const bool green = required == right;
      if (right) {
        expected.views += process.viewState * process.viewTier * 5;
        expected.subs += process.subState * process.subsTier * 2;
      } else {
        expected.views -= expected.views / 3;
        expected.subs -= expected.subs / 3;
      }
      timed(
          [&] { game.Do("click " + kStreamScreen + (green ? "CardGameScreen/GreenSide" : "CardGameScreen/RedSide")); });
      for (int f = 0; f < kFramesPerSwipe; ++f) timed([&] { game.Frame(); });
    }
  }
  // The banner, then the finish screen.
  for (int f = 0; f < 60 * 6; ++f) timed([&] { game.Frame(); });
  const bool finished = game.Do("active " + kStreamScreen + "FinishScreen/TotalScreen") == "true";
  const auto shows = [&](const char* label, int value) {
    const std::string text = game.Do("text " + kStreamScreen + "FinishScreen/TotalScreen/" + label + "/Value");
    return Value::parse(text).get<std::string>() == std::to_string(value);
  };
  const bool match =
      finished && process.CardCount == 100 && shows("TotalViews", expected.views) && shows("TotalSubs", expected.subs);
  state.counters["worst_frame_ms"] = worst;
  state.counters["mean_frame_ms"] = total / frames;
  state.counters["cards_judged"] = process.CardCount;
  state.counters["totals_match"] = match ? 1 : 0;
  if (!match) state.SkipWithError("the finish screen's totals differ from the judged cards");
}
BENCHMARK(BM_HundredCardStream)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace
}  // namespace fl
