#pragma once
// What the command driver does to input: actions pressed and released by name, the on-screen
// joystick held, the touch field dragged.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace fl {

// Performs the enabled actions of that name (in every live action set; "Map/Action" narrows it
// to a map) with a value: none or one number for a button, X for a 1D action, X and Y for a 2D
// one. The value holds until ReleaseAction, except on actions bound to movement of the frame
// (mouse delta, wheel): those have it for the next frame only, then return to rest as the device
// would. Returns "" or why nothing was done.
std::string PressAction(std::string_view action, std::optional<float> x, std::optional<float> y);
// Cancels what PressAction holds. Returns "" or why nothing was done.
std::string ReleaseAction(std::string_view action);

// Holds every on-screen joystick at (x, y), each clamped to -1..1, until changed; (0, 0) lets
// go and gives the sticks back to the pointer.
void DriverStick(float x, float y);
// The touch fields report a drag of (dx, dy) pixels in the next frame only.
void DriverDrag(float dx, float dy);

// A game controller's control as the player would hold it, until changed: a stick or the dpad at
// X Y (each -1..1, +Y up), a trigger at X (0..1), a button down (no value or 1) or up (0). The
// controller counts as plugged in from its first use. Returns "" or why nothing was done.
std::string DriverPad(std::string_view control, const std::vector<float>& values);

// For the on-screen controls.
std::optional<Vec2> DriverStickHold();
Vec2 DriverDragIn(uint64_t frame);
void ResetDriverControls();

}  // namespace fl
