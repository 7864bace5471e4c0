#pragma once
// Control paths as bindings write them ("<Keyboard>/e", "<Mouse>/scroll/y",
// "<Gamepad>/leftStick") and what each one reads as.
#include <optional>
#include <string_view>

namespace fl {

enum class InputDeviceKind { Keyboard, Mouse, Gamepad, Touchscreen };

// What a control gives: a press (0 or 1), a signed number, or a 2D vector.
enum class ControlKind { Button, Axis, Vector2 };

// A part of a 2D control: one axis, or one direction of it as a 0..1 value.
enum class ControlPart { Whole, X, Y, Up, Down, Left, Right };

enum class MouseControl { Position, Delta, Scroll, LeftButton, RightButton, MiddleButton, ForwardButton, BackButton };

enum class GamepadControl {
  LeftStick,
  RightStick,
  Dpad,  // 2D
  LeftTrigger,
  RightTrigger,  // 0..1
  ButtonSouth,
  ButtonEast,
  ButtonWest,
  ButtonNorth,
  LeftShoulder,
  RightShoulder,
  Start,
  Select,
  LeftStickPress,
  RightStickPress,
};

enum class TouchControl { Position, Delta, Press };

// Keys that stand for either of a pair.
inline constexpr int kAnyShift = 1000;
inline constexpr int kAnyCtrl = 1001;
inline constexpr int kAnyAlt = 1002;
inline constexpr int kAnyMeta = 1003;

struct ControlRef {
  InputDeviceKind device = InputDeviceKind::Keyboard;
  int control = 0;  // a key's scancode, or one of the enums above
  ControlPart part = ControlPart::Whole;
  ControlKind kind = ControlKind::Button;  // what this reference reads as, part included
  bool relative = false;                   // movement of the frame (deltas, the wheel)
};

// nullopt for a path no device has.
std::optional<ControlRef> ParseControlPath(std::string_view path);

// The keyboard scancode of a key name ("e", "space", "leftShift"); -1 if unknown.
int KeyScancode(std::string_view name);

}  // namespace fl
