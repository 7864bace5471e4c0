/*
 * Builds SDL events in memory, without a device and without putting anything on SDL's queue. Each
 * factory takes a zeroed event of the right type from Blank, writes the fields it has values for,
 * and moves the pointer into a DeviceEvent, which hands the event out by const reference. Copies
 * of a DeviceEvent share one SDL_Event.
 */
#include "platform/input/device_event.h"

#include "platform/libs/detail/sdl.h"

#include <algorithm>
#include <cstring>

#include "platform/input/input_control.h"

namespace fl {
namespace {

// The type is written after the memset, which would wipe it. Fields a factory leaves alone, such
// as timestamps and window ids, read as zero.
std::shared_ptr<SDL_Event> Blank(Uint32 type) {
  auto e = std::make_shared<SDL_Event>();
  std::memset(e.get(), 0, sizeof(SDL_Event));
  e->type = type;
  return e;
}

// The key code a US layout gives the key, as SDL's default key map does.
SDL_Keycode DefaultKeycode(SDL_Scancode code) {
  // SDL numbers A to Z and 1 to 9 in unbroken runs, so an offset is enough: C is A + 2 and gives
  // 'c'. The 0 key comes after 9 there, hence its own case below.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return 'a' + (code - SDL_SCANCODE_A);
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return '1' + (code - SDL_SCANCODE_1);
  switch (code) {
    case SDL_SCANCODE_0: return '0';
    case SDL_SCANCODE_RETURN: return SDLK_RETURN;
    case SDL_SCANCODE_ESCAPE: return SDLK_ESCAPE;
    case SDL_SCANCODE_BACKSPACE: return SDLK_BACKSPACE;
    case SDL_SCANCODE_TAB: return SDLK_TAB;
    case SDL_SCANCODE_SPACE: return SDLK_SPACE;
    case SDL_SCANCODE_DELETE: return SDLK_DELETE;
    default: return SDL_SCANCODE_TO_KEYCODE(code);
  }
}

SDL_GameControllerAxis SdlAxis(PadAxis axis) {
  switch (axis) {
    case PadAxis::LeftX: return SDL_CONTROLLER_AXIS_LEFTX;
    case PadAxis::LeftY: return SDL_CONTROLLER_AXIS_LEFTY;
    case PadAxis::RightX: return SDL_CONTROLLER_AXIS_RIGHTX;
    case PadAxis::RightY: return SDL_CONTROLLER_AXIS_RIGHTY;
    case PadAxis::LeftTrigger: return SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    case PadAxis::RightTrigger: return SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
  }
  // Reached only by a value outside the enum; PadMotion's cast to Uint8 then turns the -1 into
  // 255.
  return SDL_CONTROLLER_AXIS_INVALID;
}

}  // namespace

DeviceEvent DeviceEvent::Key(std::string_view name, bool down) {
  auto e = Blank(down ? SDL_KEYDOWN : SDL_KEYUP);
  const int code = KeyScancode(name);
  // An unknown name (-1) and a code for either key of a pair (1000 and up, past SDL's 512) both
  // become SDL_SCANCODE_UNKNOWN, so no invalid number is cast to the enum.
  const auto scancode = code > 0 && code < SDL_NUM_SCANCODES ? static_cast<SDL_Scancode>(code) : SDL_SCANCODE_UNKNOWN;
  e->key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e->key.keysym.scancode = scancode;
  e->key.keysym.sym = scancode == SDL_SCANCODE_UNKNOWN ? SDLK_UNKNOWN : DefaultKeycode(scancode);
  return DeviceEvent(std::move(e));
}

DeviceEvent DeviceEvent::MouseMotion(int x, int y, int dx, int dy) {
  auto e = Blank(SDL_MOUSEMOTION);
  e->motion.x = x;
  e->motion.y = y;
  e->motion.xrel = dx;
  e->motion.yrel = dy;
  return DeviceEvent(std::move(e));
}

DeviceEvent DeviceEvent::Wheel(float notches) {
  auto e = Blank(SDL_MOUSEWHEEL);
  // The cast drops the fraction: 0.5 notches give y = 0 and preciseY = 0.5, so a partial notch
  // shows only in preciseY.
  e->wheel.y = static_cast<Sint32>(notches);
  e->wheel.preciseY = notches;
  e->wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  return DeviceEvent(std::move(e));
}

DeviceEvent DeviceEvent::PadMotion(int pad, PadAxis axis, float value) {
  auto e = Blank(SDL_CONTROLLERAXISMOTION);
  e->caxis.which = pad;
  e->caxis.axis = static_cast<Uint8>(SdlAxis(axis));
  // Full deflection is 32767 either way and 0.5 becomes 16383. Nothing is clamped here, so the
  // caller must keep value within -1 to 1.
  e->caxis.value = static_cast<Sint16>(value * 32767);
  return DeviceEvent(std::move(e));
}

DeviceEvent DeviceEvent::PadRemoved(int pad) {
  auto e = Blank(SDL_CONTROLLERDEVICEREMOVED);
  e->cdevice.which = pad;
  return DeviceEvent(std::move(e));
}

DeviceEvent DeviceEvent::FocusLost() {
  auto e = Blank(SDL_WINDOWEVENT);
  e->window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  return DeviceEvent(std::move(e));
}

DeviceEvent DeviceEvent::Finger(long long finger, bool down, float x, float y) {
  auto e = Blank(down ? SDL_FINGERDOWN : SDL_FINGERUP);
  e->tfinger.fingerId = finger;
  e->tfinger.x = x;
  e->tfinger.y = y;
  return DeviceEvent(std::move(e));
}

DeviceEvent DeviceEvent::Text(std::string_view utf8) {
  auto e = Blank(SDL_TEXTINPUT);
  // At most all but one byte of SDL's fixed buffer is filled; the last stays zero from Blank and
  // ends the string.
  const size_t n = std::min(utf8.size(), sizeof e->text.text - 1);
  std::memcpy(e->text.text, utf8.data(), n);
  return DeviceEvent(std::move(e));
}

}  // namespace fl
