#pragma once
// A controller player's press on the interface, for the driver: the right stick steers the
// pointer to a point of the canvas frame by frame, easing off on the way in as a player would,
// then the bottom button presses it.
#include <string>

#include "platform/core/math.h"

namespace fl {

class Driver;

// Steers the controller's pointer to the canvas point. Returns "" or why it could not (no screen
// with buttons is up, so there is no pointer to steer).
std::string SteerPadPointer(Driver& driver, const Vec2& canvasPoint);
// Steers there, then presses and lets go the bottom button, a frame each.
std::string PadPressAt(Driver& driver, const Vec2& canvasPoint);

}  // namespace fl
