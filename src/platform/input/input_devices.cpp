/*
 * Collects device events into state that input readers can query frame by frame. Event methods
 * update what is held at once, but add movement and presses to pending fields; BeginFrame moves
 * those into the frame's fields and empties them. Reads go through ReadFloat or ReadVector to
 * Whole, which picks the device and fetches the full control as a vector, and then a part is taken
 * if the reference names one. Event methods also note which device was used last.
 */
#include "platform/input/input_devices.h"

#include "platform/libs/detail/sdl.h"

#include <algorithm>
#include <cmath>

namespace fl {
namespace {

// The named buttons use their enum values, 0 to 14, as bit numbers, so 20 to 23 stay clear of them
// and still fit the 32 bits of Buttons.
constexpr int kDpadButton = 20;  // dpad directions follow the named buttons

int DpadIndex(ControlPart direction) {
  switch (direction) {
    case ControlPart::Up: return kDpadButton;
    case ControlPart::Down: return kDpadButton + 1;
    case ControlPart::Left: return kDpadButton + 2;
    case ControlPart::Right: return kDpadButton + 3;
    // Not a direction: Buttons::Set ignores a negative index.
    default: return -1;
  }
}

// The four directions give only their own side, never a negative number: for (-0.3, 0.8), Left is
// 0.3, Up is 0.8, and Right and Down are 0.
float PartOf(Vec2 v, ControlPart part) {
  switch (part) {
    case ControlPart::Whole: return glm::length(v);
    case ControlPart::X: return v.x;
    case ControlPart::Y: return v.y;
    case ControlPart::Up: return std::max(0.0f, v.y);
    case ControlPart::Down: return std::max(0.0f, -v.y);
    case ControlPart::Left: return std::max(0.0f, -v.x);
    case ControlPart::Right: return std::max(0.0f, v.x);
  }
  return 0;
}

float Press(bool down) { return down ? 1.0f : 0.0f; }

}  // namespace

InputDevices& InputDevices::Get() {
  static InputDevices devices;
  return devices;
}

void InputDevices::Buttons::Set(int index, bool isDown) {
  if (index < 0 || index >= static_cast<int>(down.size())) return;
  // The release does not clear this bit, so a press and release between two frames still shows as
  // a tap in the next one.
  if (isDown) tappedPending[index] = true;
  down[index] = isDown;
}

void InputDevices::Buttons::BeginFrame() {
  tapped = tappedPending;
  tappedPending.reset();
}

void InputDevices::SetScreenSize(int width, int height) {
  if (width > 0 && height > 0) screen_ = Vec2(static_cast<float>(width), static_cast<float>(height));
}

void InputDevices::Key(int scancode, bool down) {
  if (down) Used(InputDeviceKind::Keyboard);
  // While the keyboard is taken only presses are dropped; releases still go through. The range
  // check guards the bitset, which has no bounds check of its own in operator[].
  if (scancode < 0 || scancode >= static_cast<int>(keys_.size()) || (down && keyboardTaken_)) return;
  if (down) keysTappedPending_[scancode] = true;
  keys_[scancode] = down;
}

void InputDevices::SetKeyboardTaken(bool taken) {
  keyboardTaken_ = taken;
  // Giving the keyboard back restores nothing: a key held throughout reads as up until its next
  // press event.
  if (taken) keys_.reset();
}

void InputDevices::MouseMoved(Vec2 position, Vec2 delta) {
  mousePosition_ = position;
  mouseDeltaPending_ += delta;
  // An event without movement does not make the mouse the last used device.
  if (delta != Vec2(0, 0)) Used(InputDeviceKind::Mouse);
}

void InputDevices::MousePositioned(Vec2 position) { mousePosition_ = position; }

void InputDevices::MouseButton(MouseControl button, bool down) {
  if (down) Used(InputDeviceKind::Mouse);
  mouseButtons_.Set(static_cast<int>(button), down);
}

void InputDevices::MouseWheel(Vec2 amount) {
  if (amount != Vec2(0, 0)) Used(InputDeviceKind::Mouse);
  wheelPending_ += amount;
}

void InputDevices::GamepadAdded(int64_t id) { pads_.try_emplace(id); }

void InputDevices::GamepadRemoved(int64_t id) { pads_.erase(id); }

void InputDevices::GamepadAxis(int64_t id, int axis, float value) {
  // NaN is turned away because clamp would let it through and it would then spoil the stick's
  // length.
  if (axis < 0 || axis >= 6 || std::isnan(value)) return;
  // An id not seen before gets a pad here, centred and with nothing pressed.
  pads_[id].axes[axis] = std::clamp(value, -1.0f, 1.0f);
  // A resting stick drifts a little: only a push past the dead zone is the player's.
  if (std::fabs(value) >= deadLow_) Used(InputDeviceKind::Gamepad);
}

void InputDevices::GamepadButton(int64_t id, GamepadControl button, bool down) {
  if (down) Used(InputDeviceKind::Gamepad);
  pads_[id].buttons.Set(static_cast<int>(button), down);
}

void InputDevices::GamepadDpad(int64_t id, ControlPart direction, bool down) {
  if (down) Used(InputDeviceKind::Gamepad);
  pads_[id].buttons.Set(DpadIndex(direction), down);
}

void InputDevices::TouchDown(int64_t finger, Vec2 position) {
  Used(InputDeviceKind::Touchscreen);
  // A second finger is ignored for good: when the first lifts, one already down does not take
  // over, and a new TouchDown is needed.
  if (touching_) return;  // the first finger down leads until it lifts
  touching_ = true;
  primaryFinger_ = finger;
  touchPosition_ = position;
  touchPress_.Set(0, true);
}

void InputDevices::TouchMoved(int64_t finger, Vec2 position, Vec2 delta) {
  if (!touching_ || finger != primaryFinger_) return;
  Used(InputDeviceKind::Touchscreen);
  touchPosition_ = position;
  touchDeltaPending_ += delta;
}

void InputDevices::TouchUp(int64_t finger) {
  if (!touching_ || finger != primaryFinger_) return;
  touching_ = false;
  touchPress_.Set(0, false);
}

void InputDevices::ReleaseAll() {
  keys_.reset();
  mouseButtons_.down.reset();
  // The pads stay in the map, so they still count as connected; their axes, buttons and taps start
  // afresh.
  for (auto& [id, pad] : pads_) pad = Pad{};
  touching_ = false;
  touchPress_.down.reset();
}

void InputDevices::Reset() {
  // The screen size outlives the reset. Dead zones return to their defaults and known pads are
  // forgotten.
  const Vec2 screen = screen_;
  *this = InputDevices{};
  screen_ = screen;
}

// Call it once per frame, before reading. Mouse deltas of (3, 0) and (2, 1) since the last call
// read as (5, 1); a second call with no events between would make that (0, 0).
void InputDevices::BeginFrame() {
  keysTapped_ = keysTappedPending_;
  keysTappedPending_.reset();
  mouseDelta_ = mouseDeltaPending_;
  mouseDeltaPending_ = Vec2(0, 0);
  wheel_ = wheelPending_;
  wheelPending_ = Vec2(0, 0);
  touchDelta_ = touchDeltaPending_;
  touchDeltaPending_ = Vec2(0, 0);
  mouseButtons_.BeginFrame();
  touchPress_.BeginFrame();
  for (auto& [id, pad] : pads_) pad.buttons.BeginFrame();
}

void InputDevices::SetStickDeadZone(float low, float high) {
  deadLow_ = std::clamp(low, 0.0f, 0.99f);
  // The gap of at least 0.01 keeps Stick from dividing by zero: low 0.5 with high 0.2 becomes 0.5
  // and 0.51.
  deadHigh_ = std::clamp(high, deadLow_ + 0.01f, 1.0f);
}

// Only gamepads are tracked as they come and go; the other kinds are reported as present whatever
// is plugged in.
bool InputDevices::HasDevice(InputDeviceKind kind) const { return kind != InputDeviceKind::Gamepad || !pads_.empty(); }

bool InputDevices::KeyDown(int code, bool withTaps) const {
  const auto down = [&](int c) { return keys_[c] || (withTaps && keysTapped_[c]); };
  switch (code) {
    // The codes for either key of a pair lie beyond the bitset, so they must be resolved to real
    // scancodes before any lookup.
    case kAnyShift: return down(SDL_SCANCODE_LSHIFT) || down(SDL_SCANCODE_RSHIFT);
    case kAnyCtrl: return down(SDL_SCANCODE_LCTRL) || down(SDL_SCANCODE_RCTRL);
    case kAnyAlt: return down(SDL_SCANCODE_LALT) || down(SDL_SCANCODE_RALT);
    case kAnyMeta: return down(SDL_SCANCODE_LGUI) || down(SDL_SCANCODE_RGUI);
    default: return code >= 0 && code < static_cast<int>(keys_.size()) && down(code);
  }
}

Vec2 InputDevices::Stick(float x, float y) const {
  const Vec2 raw(x, 0.0f - y);  // the game's +Y is up; 0 - y keeps a centred stick at +0
  const float magnitude = glm::length(raw);
  if (magnitude < deadLow_) return Vec2(0, 0);
  // The range between the dead zones is stretched to 0..1, so output grows from zero at the edge
  // instead of jumping. With 0.125 and 0.925, a push of 0.525 gives 0.4 / 0.8 = 0.5. The direction
  // is kept.
  const float scaled = std::min(1.0f, (magnitude - deadLow_) / (deadHigh_ - deadLow_));
  return raw / magnitude * scaled;
}

Vec2 InputDevices::MouseValue(MouseControl c, bool withTaps) const {
  switch (c) {
    case MouseControl::Position: return mousePosition_;
    case MouseControl::Delta: return mouseDelta_;
    case MouseControl::Scroll: return wheel_;
    default: return Vec2(Press(mouseButtons_.Read(static_cast<int>(c), withTaps)), 0);
  }
}

Vec2 InputDevices::PadValue(const Pad& pad, GamepadControl c, bool withTaps) const {
  const auto button = [&](int index) { return Press(pad.buttons.Read(index, withTaps)); };
  switch (c) {
    case GamepadControl::LeftStick: return Stick(pad.axes[0], pad.axes[1]);
    case GamepadControl::RightStick: return Stick(pad.axes[2], pad.axes[3]);
    case GamepadControl::Dpad:
      // Opposite directions cancel out. Up with right gives (1, 1), which is not scaled to length
      // 1.
      return Vec2(button(kDpadButton + 3) - button(kDpadButton + 2), button(kDpadButton) - button(kDpadButton + 1));
    case GamepadControl::LeftTrigger: return Vec2(std::max(0.0f, pad.axes[4]), 0);
    case GamepadControl::RightTrigger: return Vec2(std::max(0.0f, pad.axes[5]), 0);
    default: return Vec2(button(static_cast<int>(c)), 0);
  }
}

Vec2 InputDevices::TouchValue(TouchControl c, bool withTaps) const {
  switch (c) {
    case TouchControl::Position: return touchPosition_;
    case TouchControl::Delta: return touchDelta_;
    case TouchControl::Press: return Vec2(Press(touchPress_.Read(0, withTaps)), 0);
  }
  return Vec2(0, 0);
}

// The whole control, before any part is taken. Several controllers: the one pushed furthest.
Vec2 InputDevices::Whole(const ControlRef& ref, bool withTaps) const {
  switch (ref.device) {
    case InputDeviceKind::Keyboard: return Vec2(Press(KeyDown(ref.control, withTaps)), 0);
    case InputDeviceKind::Mouse: return MouseValue(static_cast<MouseControl>(ref.control), withTaps);
    case InputDeviceKind::Touchscreen: return TouchValue(static_cast<TouchControl>(ref.control), withTaps);
    case InputDeviceKind::Gamepad: {
      Vec2 best(0, 0);
      for (const auto& [id, pad] : pads_) {
        const Vec2 v = PadValue(pad, static_cast<GamepadControl>(ref.control), withTaps);
        // Pads compete with the whole control, so both axes come from the same pad: of (0.6, 0)
        // and (0, 0.9) the second wins, and its X part reads 0. On a tie the lower id stays.
        if (glm::length(v) > glm::length(best)) best = v;
      }
      return best;
    }
  }
  return Vec2(0, 0);
}

float InputDevices::ReadFloat(const ControlRef& ref, bool withTaps) const {
  const Vec2 whole = Whole(ref, withTaps);
  // Buttons and triggers carry their number in x, while a whole stick gives its length: (0.6, 0.8)
  // reads as 1.
  if (ref.part == ControlPart::Whole) return ref.kind == ControlKind::Vector2 ? glm::length(whole) : whole.x;
  return PartOf(whole, ref.part);
}

Vec2 InputDevices::ReadVector(const ControlRef& ref, bool withTaps) const {
  if (ref.part == ControlPart::Whole) return Whole(ref, withTaps);
  // A single part is one number, so it goes in x and y stays 0, even for a part such as Y or Up.
  return Vec2(ReadFloat(ref, withTaps), 0);
}

}  // namespace fl
