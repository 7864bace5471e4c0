// A game-scene frame, headless: the heads-up display with its needs, six alerts in flight, and
// the pause screen animating. Game logic only; nothing is drawn.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "money/alerts.h"
#include "platform/app/driver.h"
#include "platform/core/log.h"

namespace fl {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kAlertsInFlight = 6;

class GameScene {
 public:
  GameScene() : dir_(std::filesystem::temp_directory_path() / ("flatlife-game-bench-" + std::to_string(::getpid()))),
                app_(Options(dir_)), driver_(app_) {
    SetLogEcho(false);
    app_.Start();
    Do("setpref Lang int 0");
    Do("restart");
    Do("call LaunchControl.LoadMenu");
    for (int i = 0; i < 600 && Do("scene") != "\"Game\""; ++i) Do("frames 1");
    Do("set Needs.hunger 0");  // one need at zero: its overlay and its flash every second
  }
  ~GameScene() {
    app_.Leave();
    SetLogEcho(true);
    std::filesystem::remove_all(dir_);
  }

  std::string Do(std::string_view line) { return driver_.Execute(line).value_or(""); }
  void Frame() { app_.Frame(kFrame); }

  // Tops the list up to six boxes, each a different notice so none is dropped as a repeat.
  void KeepAlertsInFlight() {
    Alerts* alerts = Alerts::Instance();
    for (size_t shown = alerts->ShownTexts().size(); shown < kAlertsInFlight; ++shown) {
      alerts->SetPaycheckAlert(static_cast<float>(++paid_));
    }
  }

 private:
  static AppOptions Options(const std::filesystem::path& dir) {
    AppOptions o;
    o.mode = RunMode::Headless;
    o.dataDir = dir;
    o.seed = 1;
    o.wallclock = 638000000000000000ULL;
    return o;
  }

  std::filesystem::path dir_;
  Application app_;
  Driver driver_;
  int paid_ = 0;
};

void BM_GameFrameRunning(benchmark::State& state) {
  GameScene game;
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 30 == 0) game.KeepAlertsInFlight();
    game.Frame();
  }
}
BENCHMARK(BM_GameFrameRunning)->Unit(benchmark::kMicrosecond)->MinTime(2);

// Paused: the alerts wait where they are while the settings panel slides in and out.
void BM_GameFramePausedAnimating(benchmark::State& state) {
  GameScene game;
  game.KeepAlertsInFlight();
  for (int i = 0; i < 30; ++i) game.Frame();
  game.Do("call InputManager.Paused");
  int frame = 0;
  bool settings = false;
  for (auto _ : state) {
    if (++frame % 20 == 0) {
      settings = !settings;
      game.Do(settings ? "call Pause.SettingsOpen" : "call Pause.SettingsClose");
    }
    game.Frame();
  }
}
BENCHMARK(BM_GameFramePausedAnimating)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace
}  // namespace fl
