// The game scene in the flat: a frame of game logic while the player walks round in circles,
// bumping into walls and furniture, with the action ray cast every frame (headless); and a frame
// of the flat drawn at 1280 x 720 off-screen on whatever GL is here (Mesa's software renderer on a
// machine without a GPU).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/app/application.h"
#include "platform/app/driver.h"
#include "platform/core/log.h"
#include "platform/input/input_driver.h"
#include "platform/render/gl.h"

namespace fl {
namespace {

constexpr double kFrame = 1.0 / 60;

class Game {
 public:
  explicit Game(RunMode mode) : dir_(MakeDir()), app_(Options(mode, dir_)), driver_(app_) {
    SetLogEcho(false);
    error = app_.Start();
    if (!error.empty()) return;
    Do("setpref Lang int 0");
    Do("restart");
    Do("call LaunchControl.LoadMenu");
    for (int i = 0; i < 600 && Do("scene") != "\"Game\""; ++i) Do("frames 1");
    if (Do("scene") != "\"Game\"") error = "the game scene did not come up";
    Do("step 1");
  }
  ~Game() {
    ResetDriverControls();
    std::filesystem::remove_all(dir_);
  }

  std::string Do(std::string_view line) { return driver_.Execute(line).value_or(""); }
  void Frame() { app_.Frame(kFrame); }
  std::string error;

 private:
  static std::filesystem::path MakeDir() {
    auto d = std::filesystem::temp_directory_path() / ("flatlife-flat-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(d);
    return d;
  }
  static AppOptions Options(RunMode mode, const std::filesystem::path& dir) {
    AppOptions o;
    o.mode = mode;
    o.dataDir = dir;
    o.seed = 7;
    o.wallclock = 638000000000000000ULL;
    return o;
  }

  std::filesystem::path dir_;
  Application app_;
  Driver driver_;
};

void BM_WalkingFrame(benchmark::State& state) {
  Game game(RunMode::Headless);
  if (!game.error.empty()) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  DriverStick(0.35f, 1);
  for (auto _ : state) {
    DriverDrag(0.5f, 0);  // a slow turn: the walk circles the room and meets walls and furniture
    game.Frame();
  }
}
BENCHMARK(BM_WalkingFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DrawnFrame(benchmark::State& state) {
  Game game(RunMode::Offscreen);
  if (!game.error.empty()) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  game.Frame();
  glFinish();
  for (auto _ : state) {
    DriverDrag(1, 0);
    game.Frame();
    glFinish();  // the frame is done only when the software renderer has drawn it
  }
}
BENCHMARK(BM_DrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace fl
