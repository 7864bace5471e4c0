#include "platform/ui/virtual_pointer.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_state.h"

namespace fl {
namespace {

constexpr int kMouse = 0;

VirtualPointerState& StateOf(World& world) { return UiStateOf(world).virtualPointer; }

void LetGo(World& world, VirtualPointerState& v) {
  if (v.down) QueuePointerUp(world, kMouse, v.position);
  v.down = false;
}

// Where it goes this frame: from where the mouse's pointer is now (the mouse may have moved it),
// or from the middle of the screen the first time.
Vec2 NextPosition(World& world, VirtualPointerState& v, const Vec2& stick) {
  const Vec2 canvas = UiStateOf(world).frame.scale.size;
  const Vec2 from = v.placed ? PointerPosition(world, kMouse) : canvas * 0.5f;
  v.placed = true;
  const Vec2 to = from + stick * kVirtualPointerSpeed * world.time().unscaledDeltaTime;
  return glm::clamp(to, Vec2(0, 0), canvas);
}

}  // namespace

void SetVirtualPointerSource(World& world, VirtualPointerSource source) { StateOf(world).source = std::move(source); }

void SetVirtualPointerOn(World& world, bool on) {
  VirtualPointerState& v = StateOf(world);
  if (v.on == on) return;
  if (!on) LetGo(world, v);
  v.on = on;
  v.placed = false;
  v.shown = false;
  v.waitForRelease = true;  // settled at its first reading
}

bool VirtualPointerOn(World& world) { return StateOf(world).on; }

bool VirtualPointerShown(World& world) { return StateOf(world).shown; }

Vec2 VirtualPointerPosition(World& world) { return StateOf(world).position; }

void StepVirtualPointer(World& world) {
  VirtualPointerState& v = StateOf(world);
  if (!v.on || !v.source) return;
  const VirtualPointerInput in = v.source();
  // A button already held as the screen came up (the press that opened it) is let go first.
  if (v.waitForRelease) v.waitForRelease = in.pressed && !v.down;
  v.shown = in.inUse;
  if (!in.inUse) {
    LetGo(world, v);
    return;
  }
  if (!v.placed || in.stick != Vec2(0, 0)) {
    v.position = NextPosition(world, v, in.stick);
    QueuePointerMove(world, kMouse, v.position);
  }
  const bool pressed = in.pressed && !v.waitForRelease;
  if (pressed && !v.down) QueuePointerDown(world, kMouse, v.position);
  if (!pressed && v.down) QueuePointerUp(world, kMouse, v.position);
  v.down = pressed;
}

}  // namespace fl
