// The game scene in the flat: a frame of game logic while the player walks round in circles,
// bumping into walls and furniture, with the action ray cast every frame (headless); and a frame
// of the flat drawn at 1280 x 720 off-screen on whatever GL is here (Mesa's software renderer on a
// machine without a GPU).
#include <benchmark/benchmark.h>

#include "game_session.h"
#include "platform/render/gl_renderer.h"

namespace fl {
namespace {

using bench::GameSession;

void BM_WalkingFrame(benchmark::State& state) {
  GameSession game(RunMode::Headless, "flat", 7);
  if (!game.error.empty()) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  game.Do("step 1");  // a second for the scene to settle
  DriverStick(0.35f, 1);
  for (auto _ : state) {
    DriverDrag(0.5f, 0);  // a slow turn: the walk circles the room and meets walls and furniture
    game.Frame();
  }
}
BENCHMARK(BM_WalkingFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DrawnFrame(benchmark::State& state) {
  GameSession game(RunMode::Offscreen, "flat", 7);
  if (!game.error.empty()) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  game.Do("step 1");  // a second for the scene to settle
  game.Frame();
  FinishDrawing();
  for (auto _ : state) {
    DriverDrag(1, 0);
    game.Frame();
    FinishDrawing();  // the frame is done only when the software renderer has drawn it
  }
}
BENCHMARK(BM_DrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace fl
