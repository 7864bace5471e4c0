#pragma once
// The whole game in a fresh data folder, taken through the title into the game scene, for the
// benchmarks that measure frames of the game scene.
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "assembly/game.h"
#include "platform/app/application.h"
#include "platform/app/driver.h"
#include "platform/core/log.h"
#include "platform/input/input_driver.h"

namespace fl::bench {

inline constexpr double kFrame = 1.0 / 60;

class GameSession {
 public:
  // `setup` lines run before the restart that leads into the game (preferences to start from).
  GameSession(RunMode mode, std::string_view name, uint64_t seed, std::initializer_list<std::string_view> setup = {})
      : dir_(MakeDir(name)), app_(Options(mode, dir_, seed), FlatlifeGame()), driver_(app_) {
    SetLogEcho(false);
    error = app_.Start();
    if (!error.empty()) return;
    Do("setpref Lang int 0");
    for (std::string_view line : setup) Do(line);
    Do("restart");
    Do("call LaunchControl.LoadMenu");
    for (int i = 0; i < 600 && Do("scene") != "\"Game\""; ++i) Do("frames 1");
    if (Do("scene") != "\"Game\"") error = "the game scene did not come up";
  }
  ~GameSession() {
    ResetDriverControls();
    app_.Leave();
    SetLogEcho(true);
    std::filesystem::remove_all(dir_);
  }
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  std::string Do(std::string_view line) { return driver_.Execute(line).value_or(""); }
  void Frame() { app_.Frame(kFrame); }

  std::string error;  // why the game scene could not be had; empty when it runs

 private:
  static std::filesystem::path MakeDir(std::string_view name) {
    auto d = std::filesystem::temp_directory_path() /
             ("flatlife-" + std::string(name) + "-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(d);
    return d;
  }
  static AppOptions Options(RunMode mode, const std::filesystem::path& dir, uint64_t seed) {
    AppOptions o;
    o.mode = mode;
    o.dataDir = dir;
    o.seed = seed;
    o.wallclock = 638000000000000000ULL;
    return o;
  }

  std::filesystem::path dir_;
  Application app_;
  Driver driver_;
};

}  // namespace fl::bench
