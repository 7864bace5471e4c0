#pragma once
// A pointer that something other than the mouse steers: a stick moves it over the canvas and a
// button presses it. It is the mouse's pointer (pointer 0), so every pointer component sees it
// as the mouse: hovers, clicks, presses held down, drags. The game switches it on while a screen
// with buttons is up and hands it its device; it moves and presses only while that device is
// the input in use, and it is drawn as a cursor then.
#include <functional>

#include "platform/core/math.h"

namespace fl {

class World;

struct VirtualPointerInput {
  Vec2 stick{0, 0};  // -1..1, +Y up
  bool pressed = false;
  bool inUse = false;  // the device is the one the player is using
};
using VirtualPointerSource = std::function<VirtualPointerInput()>;

inline constexpr float kVirtualPointerSpeed = 1100;  // canvas units per real second at full tilt

// Read once per frame, in the Pointer phase, before the queued pointer events.
void SetVirtualPointerSource(World& world, VirtualPointerSource source);
// On: it starts at the centre of the canvas. Off: a press it holds is let go.
void SetVirtualPointerOn(World& world, bool on);
bool VirtualPointerOn(World& world);
// On, with its device in use: the cursor is drawn.
bool VirtualPointerShown(World& world);
Vec2 VirtualPointerPosition(World& world);

// Moves and presses it for this frame: queues its pointer events (the Pointer phase calls it).
void StepVirtualPointer(World& world);

}  // namespace fl
