/*
 * Steers by feedback: each pass reads where the pointer is, sets the right stick through DriverPad
 * and runs one frame so that the world can move the pointer. Steering ends with the stick at rest,
 * whether it succeeds or not. The press follows only when steering returned an empty string, since
 * other text is the reason it failed.
 */
#include "platform/app/driver_pad_pointer.h"

#include <algorithm>
#include <vector>

#include "platform/app/driver.h"
#include "platform/core/world.h"
#include "platform/input/input_devices.h"
#include "platform/input/input_driver.h"
#include "platform/ui/virtual_pointer.h"

namespace fl {
namespace {

constexpr float kCloseEnough = 1.5f;  // canvas units
constexpr int kMostFrames = 900;

// The raw stick that reads as `tilt` (0..1) through the stick's dead zone.
float RawTilt(float tilt) {
  const InputDevices& d = InputDevices::Get();
  return d.stickDeadLow() + std::clamp(tilt, 0.0f, 1.0f) * (d.stickDeadHigh() - d.stickDeadLow());
}

void HoldStick(const Vec2& direction, float tilt) {
  // Zero tilt is sent as a raw zero, because RawTilt(0) would give the lower edge of the dead
  // zone.
  const float raw = tilt > 0 ? RawTilt(tilt) : 0.0f;
  DriverPad("rightStick", {direction.x * raw, direction.y * raw});
}

}  // namespace

std::string SteerPadPointer(Driver& driver, const Vec2& canvasPoint) {
  World& world = driver.world();
  for (int frame = 0; frame < kMostFrames; ++frame) {
    if (!VirtualPointerOn(world)) {
      HoldStick({0, 0}, 0);
      return "no screen with buttons is up: the controller has no pointer to steer";
    }
    const bool shown = VirtualPointerShown(world);
    // A hidden pointer gives no position to measure from, so the stick gets a slight push to the
    // right (tilt 0.05) instead.
    const Vec2 gap = shown ? canvasPoint - VirtualPointerPosition(world) : Vec2(1, 0);
    const float distance = glm::length(gap);
    if (shown && distance <= kCloseEnough) {
      HoldStick({0, 0}, 0);
      driver.RunFrames(1);
      return {};
    }
    // Full tilt covers this much in a frame; nearer than that, a gentler push lands on the point.
    const float dt = world.time().unscaledDeltaTime > 0 ? world.time().unscaledDeltaTime : 1.0f / 60;
    const float reach = kVirtualPointerSpeed * dt;
    // The distance is above kCloseEnough or exactly 1 here, so it is never zero. With a reach of
    // 20 units, a gap of 5 gives tilt 0.25; a gap of 50 gives 2.5, which RawTilt clamps to 1.
    HoldStick(gap / distance, shown ? distance / reach : 0.05f);
    driver.RunFrames(1);
  }
  HoldStick({0, 0}, 0);
  return "the controller's pointer did not reach the point";
}

std::string PadPressAt(Driver& driver, const Vec2& canvasPoint) {
  if (std::string problem = SteerPadPointer(driver, canvasPoint); !problem.empty()) return problem;
  DriverPad("buttonSouth", {1});
  driver.RunFrames(1);
  DriverPad("buttonSouth", {0});
  driver.RunFrames(1);
  return {};
}

}  // namespace fl
