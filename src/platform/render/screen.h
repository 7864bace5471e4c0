#pragma once
#include "platform/core/math.h"

namespace fl {

class World;

// The size in pixels of what the world is drawn into: the window's drawable area, or a virtual
// 1280 x 720 screen when there is no display (layout and hit tests still need one).
struct Screen {
  int width = 1280;
  int height = 720;
  float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};

Screen& ScreenOf(World& world);
void SetScreenSize(World& world, int width, int height);

}  // namespace fl
