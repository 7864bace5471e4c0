/*
 * Turns a control path into a ControlRef in steps: the device between the angle brackets picks a
 * name table, the next segment picks a control there, and WithPart narrows a 2D control to one
 * axis or direction. Keys take their code from KeyScancode and allow no part. Device, control and
 * part names from the tables match without regard to case, and a segment that fits nothing makes
 * the whole path nullopt.
 */
#include "platform/input/input_control.h"

#include <cctype>
#include <string_view>
#include <tuple>
#include <utility>

namespace fl {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values other than EOF, which a plain char may hold, hence
    // the casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// N comes from the table itself, so a row can be added without keeping a count; the first matching
// row wins.
template <class E, size_t N>
std::optional<E> Lookup(const std::pair<std::string_view, E> (&table)[N], std::string_view name) {
  for (const auto& [key, value] : table) {
    if (SameName(key, name)) return value;
  }
  return std::nullopt;
}

constexpr std::pair<std::string_view, MouseControl> kMouse[] = {
    {"position", MouseControl::Position},
    {"delta", MouseControl::Delta},
    {"scroll", MouseControl::Scroll},
    {"leftButton", MouseControl::LeftButton},
    {"rightButton", MouseControl::RightButton},
    {"middleButton", MouseControl::MiddleButton},
    {"forwardButton", MouseControl::ForwardButton},
    {"backButton", MouseControl::BackButton},
};

// Several names may lead to one control: "a", "cross" and "buttonSouth" all give ButtonSouth.
constexpr std::pair<std::string_view, GamepadControl> kGamepad[] = {
    {"leftStick", GamepadControl::LeftStick},
    {"rightStick", GamepadControl::RightStick},
    {"dpad", GamepadControl::Dpad},
    {"leftTrigger", GamepadControl::LeftTrigger},
    {"rightTrigger", GamepadControl::RightTrigger},
    {"buttonSouth", GamepadControl::ButtonSouth},
    {"buttonEast", GamepadControl::ButtonEast},
    {"buttonWest", GamepadControl::ButtonWest},
    {"buttonNorth", GamepadControl::ButtonNorth},
    {"leftShoulder", GamepadControl::LeftShoulder},
    {"rightShoulder", GamepadControl::RightShoulder},
    {"start", GamepadControl::Start},
    {"select", GamepadControl::Select},
    {"leftStickPress", GamepadControl::LeftStickPress},
    {"rightStickPress", GamepadControl::RightStickPress},
    {"a", GamepadControl::ButtonSouth},
    {"cross", GamepadControl::ButtonSouth},
    {"b", GamepadControl::ButtonEast},
    {"circle", GamepadControl::ButtonEast},
    {"x", GamepadControl::ButtonWest},
    {"square", GamepadControl::ButtonWest},
    {"y", GamepadControl::ButtonNorth},
    {"triangle", GamepadControl::ButtonNorth},
};

constexpr std::pair<std::string_view, TouchControl> kTouch[] = {
    {"position", TouchControl::Position}, {"delta", TouchControl::Delta}, {"press", TouchControl::Press}};

constexpr std::pair<std::string_view, ControlPart> kParts[] = {
    {"x", ControlPart::X},       {"y", ControlPart::Y},       {"up", ControlPart::Up},
    {"down", ControlPart::Down}, {"left", ControlPart::Left}, {"right", ControlPart::Right},
};

ControlKind MouseKind(MouseControl c) {
  switch (c) {
    case MouseControl::Position:
    case MouseControl::Delta:
    case MouseControl::Scroll: return ControlKind::Vector2;
    // A new 2D mouse control needs its own case above; otherwise it counts as a button and
    // WithPart refuses its parts.
    default: return ControlKind::Button;
  }
}

ControlKind GamepadKind(GamepadControl c) {
  switch (c) {
    case GamepadControl::LeftStick:
    case GamepadControl::RightStick:
    case GamepadControl::Dpad: return ControlKind::Vector2;
    // Triggers are single numbers, so "leftTrigger/x" is refused.
    case GamepadControl::LeftTrigger:
    case GamepadControl::RightTrigger: return ControlKind::Axis;
    default: return ControlKind::Button;
  }
}

ControlKind TouchKind(TouchControl c) { return c == TouchControl::Press ? ControlKind::Button : ControlKind::Vector2; }

// The rest of a path after the device: a control and, on 2D controls, an optional part.
std::optional<ControlRef> WithPart(ControlRef ref, std::string_view partName) {
  // A trailing slash gives an empty part as well, so "<Mouse>/scroll/" means the whole wheel.
  if (partName.empty()) return ref;
  if (ref.kind != ControlKind::Vector2) return std::nullopt;
  const auto part = Lookup(kParts, partName);
  if (!part) return std::nullopt;
  ref.part = *part;
  // One axis of a 2D control is a single number, so the kind changes with the part; relative
  // stays, and "scroll/y" is still movement of the frame.
  ref.kind = ControlKind::Axis;
  return ref;
}

std::pair<std::string_view, std::string_view> SplitFirst(std::string_view s) {
  const size_t slash = s.find('/');
  if (slash == std::string_view::npos) return {s, {}};
  return {s.substr(0, slash), s.substr(slash + 1)};
}

}  // namespace

std::optional<ControlRef> ParseControlPath(std::string_view path) {
  if (!path.starts_with('<')) return std::nullopt;
  const size_t close = path.find(">/");
  if (close == std::string_view::npos) return std::nullopt;
  // In "<Mouse>/scroll/y" close is 6: five characters from 1 give "Mouse", and from 8 on
  // "scroll/y" is split into control and part. The leading '<' keeps close at 1 or more, so the
  // length cannot wrap.
  const std::string_view device = path.substr(1, close - 1);
  auto [control, rest] = SplitFirst(path.substr(close + 2));
  ControlRef ref;
  if (SameName(device, "Keyboard")) {
    const int code = KeyScancode(control);
    if (code < 0 || !rest.empty()) return std::nullopt;
    ref.device = InputDeviceKind::Keyboard;
    ref.control = code;
    ref.kind = ControlKind::Button;
    return ref;
  }
  if (SameName(device, "Mouse")) {
    const auto c = Lookup(kMouse, control);
    if (!c) return std::nullopt;
    ref.device = InputDeviceKind::Mouse;
    ref.control = static_cast<int>(*c);
    ref.kind = MouseKind(*c);
    ref.relative = *c == MouseControl::Delta || *c == MouseControl::Scroll;
    return WithPart(ref, rest);
  }
  if (SameName(device, "Gamepad")) {
    const auto c = Lookup(kGamepad, control);
    if (!c) return std::nullopt;
    ref.device = InputDeviceKind::Gamepad;
    ref.control = static_cast<int>(*c);
    ref.kind = GamepadKind(*c);
    return WithPart(ref, rest);
  }
  if (SameName(device, "Touchscreen")) {
    // "primaryTouch" is optional: it is dropped and the next segment becomes the control, so
    // "primaryTouch/position/x" and "position/x" give the same reference. Alone it leaves an empty
    // name and fails.
    if (SameName(control, "primaryTouch")) std::tie(control, rest) = SplitFirst(rest);
    const auto c = Lookup(kTouch, control);
    if (!c) return std::nullopt;
    ref.device = InputDeviceKind::Touchscreen;
    ref.control = static_cast<int>(*c);
    ref.kind = TouchKind(*c);
    ref.relative = *c == TouchControl::Delta;
    return WithPart(ref, rest);
  }
  return std::nullopt;
}

}  // namespace fl
