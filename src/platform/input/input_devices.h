#pragma once
// The state of the keyboard, mouse, game controllers and touch screen, as the device events of
// the frame left it. Movement (mouse delta, wheel, touch delta) is summed between frames and
// read as the movement of the frame; a press that began and ended between two frames is still
// seen by that frame.
#include <bitset>
#include <cstdint>
#include <map>

#include "platform/core/math.h"
#include "platform/input/input_control.h"

namespace fl {

class InputDevices {
 public:
  static InputDevices& Get();  // the game's devices

  // Screen pixels; positions are read with the origin at the bottom left.
  void SetScreenSize(int width, int height);
  Vec2 screenSize() const { return screen_; }

  void Key(int scancode, bool down);
  // While text is typed into the interface, keys are let go and presses are not seen.
  void SetKeyboardTaken(bool taken);
  void MouseMoved(Vec2 position, Vec2 delta);  // position from the bottom left, delta +Y up
  void MousePositioned(Vec2 position);         // moves the pointer without counting movement
  void MouseButton(MouseControl button, bool down);
  void MouseWheel(Vec2 amount);
  void GamepadAdded(int64_t id);
  void GamepadRemoved(int64_t id);
  void GamepadAxis(int64_t id, int axis, float value);  // SDL axis order; sticks -1..1 with +Y down
  void GamepadButton(int64_t id, GamepadControl button, bool down);
  void GamepadDpad(int64_t id, ControlPart direction, bool down);
  void TouchDown(int64_t finger, Vec2 position);
  void TouchMoved(int64_t finger, Vec2 position, Vec2 delta);
  void TouchUp(int64_t finger);
  // Everything let go, as when the window loses focus.
  void ReleaseAll();
  void Reset();

  // Starts a frame: the movement and presses since the last frame become the frame's.
  void BeginFrame();

  // Reading. withTaps also counts presses that began and ended since the last frame.
  float ReadFloat(const ControlRef& ref, bool withTaps) const;
  Vec2 ReadVector(const ControlRef& ref, bool withTaps) const;
  bool HasDevice(InputDeviceKind kind) const;
  // The device the player used last: a key or button pressed, the mouse moved, a stick pushed
  // past its dead zone, the screen touched. The keyboard until anything is used.
  InputDeviceKind lastUsed() const { return lastUsed_; }
  int gamepadCount() const { return static_cast<int>(pads_.size()); }

  // Radial dead zone of the sticks: below `low` reads as centred, above `high` as full.
  void SetStickDeadZone(float low, float high);
  float stickDeadLow() const { return deadLow_; }
  float stickDeadHigh() const { return deadHigh_; }

 private:
  struct Buttons {
    std::bitset<32> down, tappedPending, tapped;
    void Set(int index, bool isDown);
    bool Read(int index, bool withTaps) const { return down[index] || (withTaps && tapped[index]); }
    void BeginFrame();
  };
  struct Pad {
    float axes[6] = {0, 0, 0, 0, 0, 0};
    Buttons buttons;
  };

  Vec2 Whole(const ControlRef& ref, bool withTaps) const;
  Vec2 MouseValue(MouseControl c, bool withTaps) const;
  Vec2 PadValue(const Pad& pad, GamepadControl c, bool withTaps) const;
  Vec2 TouchValue(TouchControl c, bool withTaps) const;
  Vec2 Stick(float x, float y) const;
  bool KeyDown(int code, bool withTaps) const;
  void Used(InputDeviceKind kind) { lastUsed_ = kind; }

  Vec2 screen_{1280, 720};
  std::bitset<512> keys_, keysTappedPending_, keysTapped_;
  bool keyboardTaken_ = false;
  Vec2 mousePosition_{0, 0};
  Vec2 mouseDeltaPending_{0, 0}, mouseDelta_{0, 0};
  Vec2 wheelPending_{0, 0}, wheel_{0, 0};
  Buttons mouseButtons_;
  std::map<int64_t, Pad> pads_;
  int64_t primaryFinger_ = -1;
  bool touching_ = false;
  Vec2 touchPosition_{0, 0};
  Vec2 touchDeltaPending_{0, 0}, touchDelta_{0, 0};
  Buttons touchPress_;
  float deadLow_ = 0.125f;
  float deadHigh_ = 0.925f;
  InputDeviceKind lastUsed_ = InputDeviceKind::Keyboard;
};

}  // namespace fl
