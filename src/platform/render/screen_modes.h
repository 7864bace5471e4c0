#pragma once
// The screen as the game's settings see it: the sizes it offers, the size and full-screen state
// it has, and the drawing quality. With a window these are the window's; without one (headless)
// and off-screen they are a fixed list and a state the world remembers, so that a run is
// repeatable.
#include <string>
#include <vector>

namespace fl {
class World;
}

namespace fl::screen {

struct Mode {
  int width = 0, height = 0;
  friend bool operator==(const Mode&, const Mode&) = default;
};

// The sizes the screen offers, smallest first.
std::vector<Mode> Modes();
Mode Current(World& world);
// "" or why not; the full-screen state stays as it is.
std::string SetResolution(World& world, int width, int height);

bool FullScreen(World& world);
std::string SetFullScreen(World& world, bool on);

// 0 low, 1 medium, 2 high.
int QualityLevel(World& world);
void SetQualityLevel(World& world, int level);

// The fixed list of screens without a window of their own.
const std::vector<Mode>& FixedModes();

}  // namespace fl::screen
