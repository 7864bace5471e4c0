#pragma once
// What the engine is given by the game it runs: the engine includes no game code, so `main`
// hands it these when it starts the application.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/render/image_data.h"

namespace fl {

struct GameHooks {
  // Registers the game's component classes, scenes and driver commands. Run once per program,
  // before the first scene loads; running it again must be harmless.
  std::function<void()> registerGame;
  // Gives the engine the game's generated pictures and sounds, by name.
  std::function<void()> installAssets;
  // Writes every generated asset into `folder`; returns "" or what went wrong.
  std::function<std::string(const std::filesystem::path& folder)> exportAssets;
  // The scene every run begins in.
  std::string launchScene;
  // The picture the window shows as its icon (in the task bar, the window switcher).
  std::function<ImageData()> windowIcon;
};

}  // namespace fl
