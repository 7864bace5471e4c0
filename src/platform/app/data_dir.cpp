#include "platform/app/data_dir.h"

#include <cstdlib>
#include <system_error>

namespace fl {
namespace {

#ifndef __EMSCRIPTEN__
// The desktop's folder of that kind for the game, made (private to the player) if it is not there;
// `fallback` under the working folder when there is no home to put it in (none when null).
std::filesystem::path UserFolder(const char* variable, const char* underHome, const char* fallback) {
  std::filesystem::path folder;
  if (const char* set = std::getenv(variable); set && *set) {
    folder = std::filesystem::path(set) / "flatlife";
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    folder = std::filesystem::path(home) / underHome / "flatlife";
  } else {
    return fallback ? std::filesystem::current_path() / fallback : std::filesystem::path();
  }
  std::error_code error;
  if (std::filesystem::create_directories(folder, error)) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
  }
  return folder;
}
#endif

}  // namespace

std::filesystem::path DefaultDataDir() {
#ifdef __EMSCRIPTEN__
  return "/data";  // the page's storage, mounted there by page_setup.js
#else
  return UserFolder("XDG_DATA_HOME", ".local/share", "flatlife-data");
#endif
}

std::filesystem::path DefaultCacheDir() {
#ifdef __EMSCRIPTEN__
  return {};  // the page's files live in memory and go with it: a cache there would save nothing
#else
  return UserFolder("XDG_CACHE_HOME", ".cache", nullptr);
#endif
}

namespace {
std::filesystem::path& CurrentDataPath() {
  static std::filesystem::path path;
  return path;
}
}  // namespace

const std::filesystem::path& ApplicationDataPath() {
  // The default is looked up when no path has been set, and then kept for later calls.
  if (CurrentDataPath().empty()) CurrentDataPath() = DefaultDataDir();
  return CurrentDataPath();
}

void SetApplicationDataPath(std::filesystem::path dir) { CurrentDataPath() = std::move(dir); }

}  // namespace fl
