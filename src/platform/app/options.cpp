/*
 * Turns the command line into AppOptions in one pass from left to right, stopping at the first
 * mistake. Mode options go through setMode, which refuses a second, different mode, and options
 * that need a value take the next argument through the value helper. Numbers and sizes must parse
 * to their last character, so trailing text is an error rather than ignored. Help and version only
 * set flags, so a mistake after them still fails the whole parse. On failure the message is
 * written through error, which must not be null.
 */
#include "platform/app/options.h"

#include <charconv>
#include <string_view>

namespace fl {

const char* const kUsage =
    "usage: flatlife [OPTION]...\n"
    "Plays flatlife in a window; --headless, --offscreen and --script drive it by text commands.\n"
    "  --data-dir DIR       keeps progress in DIR instead of the per-user data folder\n"
    "  --seed N             seeds the game's random draws, so that a run repeats\n"
    "  --wallclock TICKS    starts the simulated wall clock at TICKS (100 ns since 0001-01-01)\n"
    "  --window WxH         the window's (or off-screen surface's) size in pixels, e.g. 720x1280\n"
    "  --headless           no window, sound or GPU: text commands on standard input\n"
    "  --offscreen          as --headless, drawing every frame off-screen\n"
    "  --script FILE        runs FILE's commands in the window, then plays on\n"
    "  --export-assets DIR  writes every generated sound and image into DIR, then exits\n"
    "  -h, --help           shows this help and exits\n"
    "  --version            shows the version and exits\n";

namespace {

// For an unsigned target from_chars accepts no sign or leading space and reports overflow, so
// "-1", " 7" and "18446744073709551616" are refused. "12x" leaves 12 in out yet returns false, so
// out counts only when the result is true.
bool ParseU64(std::string_view text, uint64_t& out) {
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// "WxH" with both sides whole numbers from 1 to kLargestWindowSide.
std::optional<WindowSize> ParseWindowSize(std::string_view text) {
  const auto x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  int sides[2] = {0, 0};
  // Splits at the first x only: "720x1280" gives 720 and 1280, while "720x12x3" leaves "12x3" as
  // the height, where parsing stops at the x and the text is refused.
  const std::string_view parts[2] = {text.substr(0, x), text.substr(x + 1)};
  for (int i = 0; i < 2; ++i) {
    const std::string_view part = parts[i];
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), sides[i]);
    if (part.empty() || ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
    if (sides[i] < 1 || sides[i] > kLargestWindowSide) return std::nullopt;
  }
  return WindowSize{sides[0], sides[1]};
}

}  // namespace

std::optional<AppOptions> ParseOptions(int argc, const char* const* argv, std::string* error) {
  AppOptions o;
  bool modeSet = false;
  auto setMode = [&](RunMode m, std::string_view flag) {
    // modeSet is needed because o.mode starts as Window, which would otherwise clash with the
    // first mode option. Repeating the same mode is accepted.
    if (modeSet && o.mode != m) {
      *error = "choose one of --headless, --offscreen, --script and --export-assets (" + std::string(flag) + ")";
      return false;
    }
    modeSet = true;
    o.mode = m;
    return true;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) {
        *error = std::string(arg) + " needs a value";
        return false;
      }
      // Moves i past the value, so the loop does not read it as an option of its own. The value is
      // taken whatever it looks like: after --data-dir, "--headless" becomes the folder's name.
      out = argv[++i];
      return true;
    };
    std::string_view v;
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--headless") {
      if (!setMode(RunMode::Headless, arg)) return std::nullopt;
    } else if (arg == "--offscreen") {
      if (!setMode(RunMode::Offscreen, arg)) return std::nullopt;
    } else if (arg == "--script") {
      // The value is taken before the mode is set, so a missing file name is reported ahead of a
      // clash of modes.
      if (!value(v) || !setMode(RunMode::Script, arg)) return std::nullopt;
      o.script = std::filesystem::path(v);
    } else if (arg == "--export-assets") {
      if (!value(v) || !setMode(RunMode::ExportAssets, arg)) return std::nullopt;
      o.exportDir = std::filesystem::path(v);
    } else if (arg == "--data-dir") {
      if (!value(v)) return std::nullopt;
      if (v.empty()) {
        *error = "--data-dir needs a folder";
        return std::nullopt;
      }
      o.dataDir = std::filesystem::path(v);
    } else if (arg == "--seed") {
      uint64_t n = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseU64(v, n)) {
        *error = "--seed needs a whole number, got " + std::string(v);
        return std::nullopt;
      }
      o.seed = n;
    } else if (arg == "--wallclock") {
      uint64_t n = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseU64(v, n)) {
        *error = "--wallclock needs a tick count (100 ns since 0001-01-01), got " + std::string(v);
        return std::nullopt;
      }
      o.wallclock = n;
    } else if (arg == "--window") {
      if (!value(v)) return std::nullopt;
      o.window = ParseWindowSize(v);
      if (!o.window) {
        *error = "--window needs WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(kLargestWindowSide) +
                 ", got " + std::string(v);
        return std::nullopt;
      }
    } else if (!arg.starts_with("-")) {
      *error = "unexpected argument " + std::string(arg);
      return std::nullopt;
    } else {
      *error = "unknown option " + std::string(arg);
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace fl
