#pragma once
// Device events made by code, as the window would deliver them: keys by the names control paths
// use ("w", "leftShift", "f12"), mouse motion and wheel, pad sticks, touches, typed text. Tests
// and tools drive the input paths with them without a device; a DeviceEvent goes wherever the
// app's own events go (HandleInputEvent, HandleSdlEvent, Display::HandleEvent).
#include <memory>
#include <string_view>

union SDL_Event;

namespace fl {

enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

class DeviceEvent {
 public:
  // A key by its control-path name; an unknown name makes a key nobody binds.
  static DeviceEvent Key(std::string_view name, bool down);
  static DeviceEvent MouseMotion(int x, int y, int dx, int dy);
  static DeviceEvent Wheel(float notches);
  // value from -1 to 1 (a trigger from 0 to 1), as the pad reports it: down is positive Y.
  static DeviceEvent PadMotion(int pad, PadAxis axis, float value);
  static DeviceEvent PadRemoved(int pad);
  static DeviceEvent FocusLost();
  // A touch at x, y in 0..1 of the window from its top left.
  static DeviceEvent Finger(long long finger, bool down, float x, float y);
  static DeviceEvent Text(std::string_view utf8);

  operator const SDL_Event&() const { return *event_; }

 private:
  explicit DeviceEvent(std::shared_ptr<SDL_Event> event) : event_(std::move(event)) {}
  std::shared_ptr<SDL_Event> event_;
};

}  // namespace fl
