#pragma once
#include <filesystem>
#include <string>

namespace fl {

// The player's per-user data folder for the game.
std::filesystem::path DefaultDataDir();

// Makes sure the folder exists and can be written. Returns "" or what is wrong, in words a
// player understands.
std::string PrepareDataDir(const std::filesystem::path& dir);

}  // namespace fl
