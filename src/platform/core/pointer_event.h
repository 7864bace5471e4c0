#pragma once
#include "platform/core/math.h"

namespace fl {

// A pointer (mouse or touch) event on the 1920 x 1080 reference canvas, origin bottom left.
struct PointerEvent {
  Vec2 position{0, 0};
  Vec2 delta{0, 0};   // movement since the last event of this pointer, in canvas units
  int pointerId = 0;  // 0 for the mouse, touch fingers from 1
};

}  // namespace fl
