/*
 * Keeps a world's drawing size in its "screen" slot; a size set here is at least 1 x 1, so 0 x 720
 * becomes 1 x 720.
 */
#include "platform/render/screen.h"

#include <algorithm>

#include "platform/render/world_slot.h"

namespace fl {

Screen& ScreenOf(World& world) { return WorldSlot<Screen>(world, "screen"); }

void SetScreenSize(World& world, int width, int height) {
  Screen& s = ScreenOf(world);
  s.width = std::max(1, width);
  s.height = std::max(1, height);
}

}  // namespace fl
