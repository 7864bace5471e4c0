/*
 * Builds gamepad control references by hand, without a control path, and polls InputDevices
 * through them for a pointer's stick, press and visibility.
 */
#include "platform/input/pad_pointer.h"

#include "platform/input/input_devices.h"

namespace fl {
namespace {

ControlRef PadControl(GamepadControl control, ControlKind kind) {
  ControlRef ref;
  ref.device = InputDeviceKind::Gamepad;
  ref.control = static_cast<int>(control);
  ref.kind = kind;
  return ref;
}

}  // namespace

PadPointer ReadPadPointer(PointerSticks sticks) {
  const InputDevices& devices = InputDevices::Get();
  PadPointer p;
  p.stick = devices.ReadVector(PadControl(GamepadControl::RightStick, ControlKind::Vector2), false);
  if (sticks == PointerSticks::Either) {
    const Vec2 left = devices.ReadVector(PadControl(GamepadControl::LeftStick, ControlKind::Vector2), false);
    // The longer deflection wins whole; the two are never added, so the result can't exceed what
    // one stick gives. On a tie the right stick stays.
    if (glm::length(left) > glm::length(p.stick)) p.stick = left;
  }
  // A press that began and ended between two frames still presses.
  p.pressed = devices.ReadFloat(PadControl(GamepadControl::ButtonSouth, ControlKind::Button), true) > 0.5f;
  p.inUse = devices.lastUsed() == InputDeviceKind::Gamepad;
  return p;
}

}  // namespace fl
