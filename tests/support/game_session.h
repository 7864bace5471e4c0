#pragma once
// The whole game in a fresh data folder, driven in-process through the driver: the one way the
// tests and the benchmarks run the game.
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

namespace fl::test {

class GameSession {
 public:
  // A game in the folder <temp>/flatlife-<name>-<pid>, started at the launch scene; `started`
  // says "" or why it could not start.
  GameSession(RunMode mode, const std::string& name, uint64_t seed = 1)
      : dir_(MakeDir(name)), app_(Options(mode, dir_, seed), FlatlifeGame()), driver_(app_) {
    SetLogEcho(false);
    TakeLogLines();  // the session's log starts with its own game
    started = app_.Start();
    // The house adverts would cover what a test watches; the advert tests turn them on.
    Do("adverts off");
  }
  ~GameSession() {
    ResetDriverControls();
    app_.Leave();
    SetLogEcho(true);
    std::filesystem::remove_all(dir_);
  }
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  std::string Do(std::string_view line) { return driver_.Execute(line).value_or("<no reply>"); }

  // Runs frame by frame until the named scene is up, so the caller stands at the frame in which
  // it started. False when it did not come within maxFrames.
  bool RunUntilScene(const std::string& name, int maxFrames = 600) {
    const std::string wanted = "\"" + name + "\"";
    for (int i = 0; i < maxFrames && Do("scene") != wanted; ++i) Do("frames 1");
    return Do("scene") == wanted;
  }

  // From the title into the game scene: the `setup` lines (preferences to start from) run before
  // the restart that leads into it. Returns "" or why the game scene did not come up.
  std::string EnterGame(std::initializer_list<std::string_view> setup) {
    for (std::string_view line : setup) Do(line);
    Do("restart");
    if (Do("call LaunchControl.LoadMenu") != "ok") return "the title has no continue";
    return RunUntilScene("Game") ? std::string() : "the game scene did not come up";
  }

  Application& app() { return app_; }
  World& world() { return app_.world(); }
  Driver& driver() { return driver_; }
  const std::filesystem::path& dir() const { return dir_; }

  std::string started;

 private:
  static std::filesystem::path MakeDir(std::string name) {
    for (char& c : name) {
      if (c == '/') c = '-';
    }
    auto d = std::filesystem::temp_directory_path() / ("flatlife-" + name + "-" + std::to_string(::getpid()));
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

}  // namespace fl::test
