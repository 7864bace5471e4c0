#pragma once
// The running game: its world, its store and its clocks, started from the launch scene.
#include <memory>
#include <string>

#include "platform/app/game_hooks.h"
#include "platform/app/options.h"
#include "platform/app/stop_signal.h"
#include "platform/core/world.h"

namespace fl {

class Display;

// A stall (a dragged window, a slow disk, a hidden page) must not become one giant step of the game.
inline constexpr double kLongestFrame = 0.1;

class Application {
 public:
  explicit Application(AppOptions options, GameHooks game = {});
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Opens the store and loads the launch scene. Returns "" or what went wrong.
  std::string Start();
  // One frame of realDelta seconds.
  void Frame(double realDelta);
  // Leaves exactly as quitting does: the scene is left (components write what they keep on
  // deactivation) and the store commits.
  void Leave();
  // The window lost the focus (or a phone sent the game to the background): the game is told,
  // and what it writes then is committed and made durable at once. Coming back only tells it.
  void SetFocused(bool focused);
  // Leave, then start afresh from the launch scene with the same data folder, random stream and
  // clocks.
  void Restart();

  World& world() { return *world_; }
  const AppOptions& options() const { return options_; }
  const GameHooks& game() const { return game_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  // The game quit itself, or was asked to stop from outside (SIGTERM, SIGINT).
  bool quitRequested() const { return world_->quitRequested() || StopRequested(); }
  // The window or off-screen surface; nullptr when headless.
  Display* display() { return display_.get(); }

 private:
  void OpenStore();
  void EnterLaunchScene();

  AppOptions options_;
  GameHooks game_;
  std::filesystem::path dataDir_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Display> display_;
  bool engineReady_ = false;
  bool left_ = false;
};

}  // namespace fl
