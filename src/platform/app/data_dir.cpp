#include "platform/app/data_dir.h"

#include <SDL.h>
#include <unistd.h>

#include <system_error>

namespace fl {

std::filesystem::path DefaultDataDir() {
#ifdef __EMSCRIPTEN__
  return "/data";  // the page's storage, mounted there by page_setup.js
#else
  if (char* pref = SDL_GetPrefPath("", "flatlife")) {
    std::filesystem::path p(pref);
    SDL_free(pref);
    return p;
  }
  if (const char* home = std::getenv("HOME")) return std::filesystem::path(home) / ".local/share/flatlife";
  return std::filesystem::current_path() / "flatlife-data";
#endif
}

namespace {
std::filesystem::path& CurrentDataPath() {
  static std::filesystem::path path;
  return path;
}
}  // namespace

const std::filesystem::path& ApplicationDataPath() {
  if (CurrentDataPath().empty()) CurrentDataPath() = DefaultDataDir();
  return CurrentDataPath();
}

void SetApplicationDataPath(std::filesystem::path dir) { CurrentDataPath() = std::move(dir); }

}  // namespace fl
