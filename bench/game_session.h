#pragma once
// The benchmarks' game: the tests' game session, taken through the title into the game scene.
#include <initializer_list>
#include <string>
#include <string_view>

#include "support/game_session.h"

namespace fl::bench {

inline constexpr double kFrame = 1.0 / 60;

class GameSession : public test::GameSession {
 public:
  // `setup` lines run before the restart that leads into the game (preferences to start from).
  GameSession(RunMode mode, std::string_view name, uint64_t seed, std::initializer_list<std::string_view> setup = {})
      : test::GameSession(mode, std::string(name) + "-bench", seed) {
    error = started;
    if (!error.empty()) return;
    Do("setpref Lang int 0");
    error = EnterGame(setup);
  }

  void Frame() { app().Frame(kFrame); }

  std::string error;  // why the game scene could not be had; empty when it runs
};

// Seated at the computer with the window of that launcher icon open; an opening that rolled a
// crash or a hacker is put away and tried again. Returns why the window did not come up, or "".
inline std::string SitAndOpen(GameSession& game, const std::string& icon, const std::string& window) {
  game.Do("step 2");
  if (game.Do("use Computer") != "ok") return "the computer could not be used";
  game.Do("step 0.3");
  for (int attempt = 0; attempt < 20 && game.Do("active " + window) != "true"; ++attempt) {
    for (const char* event : {"HackScreen", "BlueScreen"}) {
      if (SceneObject* screen = game.world().Find(event)) screen->SetActive(false);
    }
    game.Do("click " + icon);
  }
  game.Do("step 1.5");
  return game.Do("active " + window) == "true" ? "" : window + " did not open";
}

}  // namespace fl::bench
