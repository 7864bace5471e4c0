#pragma once
// What a game controller gives a pointer on the screen: its right stick to move it, its bottom
// button to press it, and whether the controller is the input the player used last (so the
// pointer shows only for a controller player).
#include "platform/core/math.h"

namespace fl {

struct PadPointer {
  Vec2 stick{0, 0};  // -1..1, +Y up, dead zone applied; the strongest of several controllers
  bool pressed = false;
  bool inUse = false;
};

// Which sticks steer: the right one, or either (where the left one has nothing else to do).
enum class PointerSticks { Right, Either };

PadPointer ReadPadPointer(PointerSticks sticks = PointerSticks::Right);

}  // namespace fl
