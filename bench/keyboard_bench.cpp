// Typing on the on-screen keyboard: a key pressed by a finger (the tap, the key's button, the
// field taking the letter) and the frame that follows, with the keyboard over the browser; and a
// frame with the keyboard up and nothing pressed. Game logic only; nothing is drawn.
#include <benchmark/benchmark.h>

#include "game_session.h"
#include "kit/screen_keyboard.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_layout.h"

namespace fl {
namespace {

using bench::GameSession;

// Seated at the browser, its search field focused by a finger so the keys are up.
std::string KeysUp(GameSession& game) {
  if (std::string error = bench::SitAndOpen(game, "BrowserIcon", "BrowserWindow"); !error.empty()) return error;
  const UiNode* field = CurrentUiFrame(game.world()).Find(game.world().Find("HomeField"));
  if (!field) return "the search field is not on screen";
  const Vec2 at = field->CentreOnCanvas();
  game.Do("tap " + std::to_string(at.x) + " " + std::to_string(at.y));
  const ScreenKeyboard* keys = ScreenKeyboard::Instance();
  return keys && keys->Typing() ? "" : "the on-screen keyboard did not come up";
}

void BM_KeyTappedOnScreen(benchmark::State& state) {
  GameSession game(RunMode::Headless, "keyboard", 3, {"setpref FirstMessage string readed"});
  std::string error = game.error.empty() ? KeysUp(game) : game.error;
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  int typed = 0;
  for (auto _ : state) {
    // Kept short, as a name or an address is.
    game.Do(++typed % 20 == 0 ? "key backspace" : "key a");
  }
}
BENCHMARK(BM_KeyTappedOnScreen)->Unit(benchmark::kMicrosecond)->MinTime(2);

void BM_FrameWithTheKeysUp(benchmark::State& state) {
  GameSession game(RunMode::Headless, "keyboard-idle", 3, {"setpref FirstMessage string readed"});
  std::string error = game.error.empty() ? KeysUp(game) : game.error;
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) game.Frame();
}
BENCHMARK(BM_FrameWithTheKeysUp)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace
}  // namespace fl
