#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace fl {

enum class RunMode { Window, Headless, Offscreen, Script, ExportAssets };

// The size of the window or the off-screen surface, in pixels.
struct WindowSize {
  int width = 0;
  int height = 0;
};
inline constexpr int kLargestWindowSide = 16384;

struct AppOptions {
  RunMode mode = RunMode::Window;
  std::filesystem::path dataDir;  // empty: the player's per-user data folder
  std::filesystem::path script;
  std::filesystem::path exportDir;
  std::optional<uint64_t> seed;
  std::optional<uint64_t> wallclock;
  std::optional<WindowSize> window;  // empty: the display's own default
  bool help = false;
  bool version = false;

  // Headless, off-screen and scripted runs simulate every clock: nothing moves between commands.
  bool SimulatedTime() const { return mode != RunMode::Window; }
  bool Driven() const { return mode == RunMode::Headless || mode == RunMode::Offscreen || mode == RunMode::Script; }
};

// Parses the command line; on a mistake returns nullopt and says why in error.
std::optional<AppOptions> ParseOptions(int argc, const char* const* argv, std::string* error);

// The help: a usage line, then every option on a line of its own.
extern const char* const kUsage;
// The game's version, as `--version` prints it ("1.0.0").
extern const char* const kGameVersion;

}  // namespace fl
