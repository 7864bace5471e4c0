#pragma once
// The player's folders: the data folder (the store, the save file, screenshots) and the cache
// folder (what the game makes once and keeps to start faster, safe to delete), where the desktop
// keeps each: $XDG_DATA_HOME and $XDG_CACHE_HOME, else ~/.local/share and ~/.cache.
#include <filesystem>
#include <string>

namespace fl {

// The player's per-user data folder for the game.
std::filesystem::path DefaultDataDir();
// The player's per-user cache folder for the game, made if it is not there; empty where nothing
// outlives the run (the page) or there is no home folder to keep it in.
std::filesystem::path DefaultCacheDir();

// The data folder of the running game (--data-dir, else the default): where the store and the
// Data/ folder live.
const std::filesystem::path& ApplicationDataPath();
void SetApplicationDataPath(std::filesystem::path dir);

}  // namespace fl
