#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/app/app.h"
#include "platform/app/application.h"
#include "platform/app/driver.h"
#include "platform/app/event_pump.h"
#include "platform/app/options.h"
#include "platform/app/stop_signal.h"
#include "platform/render/display.h"

#ifdef __EMSCRIPTEN__
#include "platform/app/browser/browser_run.h"
#endif

namespace fl {
namespace {

int ExportAssets(const AppOptions& options, const GameHooks& game) {
  const std::string error = game.exportAssets ? game.exportAssets(options.exportDir) : "this game has no assets";
  if (!error.empty()) {
    std::fprintf(stderr, "flatlife: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

// Plays in real time until the game quits or the window closes.
void PlayOn(Application& app) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!app.quitRequested()) {
    PumpEvents(app);
    const auto now = Clock::now();
    const double dt = std::clamp(std::chrono::duration<double>(now - last).count(), 0.0, kLongestFrame);
    last = now;
    app.Frame(dt);
    if (Display* display = app.display()) display->LimitFrame();
  }
  app.Leave();
}

// Runs a script's commands in the window, each answered on standard output, then plays on.
int RunScript(Application& app, const AppOptions& options) {
  std::FILE* script = std::fopen(options.script.c_str(), "r");
  if (!script) {
    std::fprintf(stderr, "flatlife: cannot read the script %s\n", options.script.c_str());
    return 1;
  }
  Driver driver(app);
  char buffer[8192];
  std::string line;
  while (!driver.finished() && !app.quitRequested() && std::fgets(buffer, sizeof buffer, script)) {
    line += buffer;
    if (line.back() != '\n' && !std::feof(script)) continue;
    PumpEvents(app);
    if (auto reply = driver.Execute(line)) {
      std::printf("%s\n", reply->c_str());
      std::fflush(stdout);
    }
    line.clear();
  }
  std::fclose(script);
  if (!driver.finished()) PlayOn(app);
  return 0;
}

}  // namespace

int RunApplication(int argc, char** argv, const GameHooks& game) {
  std::string error;
  const auto options = ParseOptions(argc, argv, &error);
  if (!options) {
    std::fprintf(stderr, "flatlife: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  if (options->help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (options->version) {
    std::printf("flatlife %s\n", kGameVersion);
    return 0;
  }
  if (options->mode == RunMode::ExportAssets) return ExportAssets(*options, game);
#ifdef __EMSCRIPTEN__
  // The page plays in the browser's frames, started from here.
  if (options->mode == RunMode::Window) return RunInBrowser(*options, game);
#endif
  // Before the engine starts: SDL then leaves these signals to us, and a window closed by them
  // leaves as the game's own quit does.
  CatchStopSignals();
  Application app(*options, game);
  if (const std::string problem = app.Start(); !problem.empty()) {
    std::fprintf(stderr, "flatlife: %s\n", problem.c_str());
    return 1;
  }
  switch (options->mode) {
    case RunMode::Headless:
    case RunMode::Offscreen: RunDriver(app, stdin, stdout); return 0;
    case RunMode::Script: return RunScript(app, *options);
    case RunMode::Window: PlayOn(app); return 0;
    case RunMode::ExportAssets: break;
  }
  return 0;
}

}  // namespace fl
