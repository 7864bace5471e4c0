// A game-scene frame, headless: the heads-up display with its needs, six alerts in flight, and
// the pause screen animating. Game logic only; nothing is drawn.
#include <benchmark/benchmark.h>

#include "game_session.h"
#include "money/alerts.h"

namespace fl {
namespace {

using bench::GameSession;

constexpr int kAlertsInFlight = 6;

// Into the game with one need at zero: its overlay and its flash every second.
class GameScene : public GameSession {
 public:
  GameScene() : GameSession(RunMode::Headless, "game", 1) { Do("set Needs.hunger 0"); }

  // Tops the list up to six boxes, each a different notice so none is dropped as a repeat.
  void KeepAlertsInFlight() {
    Alerts* alerts = Alerts::Instance();
    for (size_t shown = alerts->ShownTexts().size(); shown < kAlertsInFlight; ++shown) {
      alerts->SetPaycheckAlert(static_cast<float>(++paid_));
    }
  }

 private:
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
