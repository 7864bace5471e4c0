/*
 * Answers the settings from the current Display when there is one, and otherwise from state kept
 * per world. The two halves ask differently: Modes() wants a display that is not off-screen, while
 * size, full screen and quality go to whatever display is current. Without a display the size
 * lives in the world's Screen, which layout reads too, and the rest in Remembered.
 */
#include "platform/render/screen_modes.h"

#include <algorithm>

#include "platform/render/display.h"
#include "platform/render/screen.h"
#include "platform/render/world_slot.h"

namespace fl::screen {
namespace {

// What a run without a display remembers of the screen besides its size.
struct Remembered {
  bool fullScreen = false;
  int quality = 1;
};

Remembered& Kept(World& world) { return WorldSlot<Remembered>(world, "screen-modes"); }

// A window on a real screen: the one whose modes count.
Display* Window() {
  Display* display = Display::Current();
  return display && !display->offscreen() ? display : nullptr;
}

}  // namespace

const std::vector<Mode>& FixedModes() {
  // Written in ascending order, because Modes() hands this list out without sorting it.
  static const std::vector<Mode> modes = {{1024, 576}, {1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}};
  return modes;
}

std::vector<Mode> Modes() {
  Display* window = Window();
  if (!window) return FixedModes();
  std::vector<Mode> modes;
  for (const Resolution& r : window->Resolutions()) {
    // Mode holds width and height alone, so entries that agree in both collapse: 1920 x 1080
    // reported twice is listed once.
    const Mode mode{r.width, r.height};
    if (std::find(modes.begin(), modes.end(), mode) == modes.end()) modes.push_back(mode);
  }
  std::sort(modes.begin(), modes.end(),
            [](const Mode& a, const Mode& b) { return a.width != b.width ? a.width < b.width : a.height < b.height; });
  // A window that reports no sizes falls back to the fixed list, so the result is never empty.
  return modes.empty() ? FixedModes() : modes;
}

Mode Current(World& world) {
  if (Display* display = Display::Current()) return {display->width(), display->height()};
  const Screen& size = ScreenOf(world);
  return {size.width, size.height};
}

std::string SetResolution(World& world, int width, int height) {
  if (Display* display = Display::Current()) return display->SetResolution(width, height);
  const std::vector<Mode>& modes = FixedModes();
  // Without a display just the exact fixed sizes pass: 1280 x 800 returns the message and leaves
  // the size as it was.
  if (std::find(modes.begin(), modes.end(), Mode{width, height}) == modes.end()) {
    return "no such resolution: " + std::to_string(width) + " x " + std::to_string(height);
  }
  SetScreenSize(world, width, height);
  return {};
}

bool FullScreen(World& world) {
  if (Display* display = Display::Current()) return display->fullscreen();
  return Kept(world).fullScreen;
}

std::string SetFullScreen(World& world, bool on) {
  if (Display* display = Display::Current()) return display->SetFullscreen(on);
  Kept(world).fullScreen = on;
  return {};
}

int QualityLevel(World& world) {
  if (Display* display = Display::Current()) return display->quality();
  return Kept(world).quality;
}

void SetQualityLevel(World& world, int level) {
  // Out-of-range levels are pulled in, not refused: -1 becomes 0 and 5 becomes 2.
  level = std::clamp(level, 0, 2);
  if (Display* display = Display::Current()) display->SetQuality(level);
  // Stored even when a display took the level, so QualityLevel still returns it once no display is
  // current.
  Kept(world).quality = level;
}

}  // namespace fl::screen
