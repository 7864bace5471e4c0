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

}  // namespace fl::bench
