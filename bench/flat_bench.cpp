// The game scene in the flat: a frame of game logic while the player walks round in circles,
// bumping into walls and furniture, with the action ray cast every frame (headless); and a frame
// of the flat drawn at 1280 x 720 off-screen on whatever GL is here (Mesa's software renderer on a
// machine without a GPU): turning on the spot, and standing in the main room looking over it with
// its lamp on, at each quality level (0 low, 1 medium, 2 high).
#include <benchmark/benchmark.h>

#include <chrono>

#include "game_session.h"
#include "platform/render/display.h"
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

// The game's logic ends with the frame's last after-frame call: a probe added after every component
// of the scene makes that call last.
class LogicEnd : public Component {
 public:
  std::chrono::steady_clock::time_point at;
  void LateUpdate() override { at = std::chrono::steady_clock::now(); }
};

// The walk's logic as a drawn frame has it, from the frame's start to its drawing, with each frame
// drawn in between as in play: the native figure the web page's logic compares with.
void BM_DrawnWalkingLogic(benchmark::State& state) {
  GameSession game(RunMode::Offscreen, "flat", 7);
  if (!game.error.empty()) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  game.Do("step 1");
  DriverStick(0.35f, 1);
  SceneObject& probe = game.world().CreateObject("LogicEnd");
  const LogicEnd& end = probe.AddComponent<LogicEnd>();
  game.Frame();
  FinishDrawing();
  for (auto _ : state) {
    DriverDrag(0.5f, 0);
    const auto began = std::chrono::steady_clock::now();
    game.Frame();
    FinishDrawing();
    state.SetIterationTime(std::chrono::duration<double>(end.at - began).count());
  }
}
BENCHMARK(BM_DrawnWalkingLogic)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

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

// The clock runs on, so the sun turns as in play and its shadow is drawn again now and then.
void BM_MainRoomFrame(benchmark::State& state) {
  GameSession game(RunMode::Offscreen, "flat-main-room", 7);
  if (!game.error.empty()) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  game.app().display()->SetQuality(static_cast<int>(state.range(0)));
  game.Do("step 1");
  game.Do("set DayCycle:Clock.time 0.3");
  game.Do("call LightSwitchMain:LightSwitchers.Action");
  game.Do("set Controller:Transform.position [1.0,0.92,1.0]");
  game.Do("set Controller:Transform.eulerAngles [0,45,0]");
  game.Frame();
  FinishDrawing();
  for (auto _ : state) {
    game.Frame();
    FinishDrawing();
  }
}
BENCHMARK(BM_MainRoomFrame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()  // the CPU column: every thread's, the software renderer's included
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace fl
