#pragma once
#include <filesystem>
#include <string>

namespace fl {

// The player's per-user data folder for the game.
std::filesystem::path DefaultDataDir();

// The data folder of the running game (--data-dir, else the default): where the store and the
// Data/ folder live.
const std::filesystem::path& ApplicationDataPath();
void SetApplicationDataPath(std::filesystem::path dir);

}  // namespace fl
