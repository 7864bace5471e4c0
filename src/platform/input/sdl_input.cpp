// SDL's events into the game's devices.
#include "platform/libs/detail/sdl.h"

#include <cmath>
#include <map>

#include "platform/core/log.h"
#include "platform/input/input_devices.h"
#include "platform/input/input_system.h"

namespace fl {
namespace {

// Scales SDL's wheel amounts, where one notch is 1, so half a notch on a fine wheel reports 60.
constexpr float kWheelNotch = 120;  // one notch of a wheel, as desktop wheels count it

// Owns every open controller, keyed by instance id, until ControllerRemoved or ShutdownInput
// closes it.
std::map<SDL_JoystickID, SDL_GameController*>& OpenControllers() {
  static std::map<SDL_JoystickID, SDL_GameController*> controllers;
  return controllers;
}

// The window's size, when SDL knows the window the event belongs to.
void LearnScreen(Uint32 windowId) {
  // Id 0 or an id SDL no longer knows leaves the last known size in place.
  if (SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr) {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    InputDevices::Get().SetScreenSize(w, h);
  }
}

// SDL measures y down from the top, the game up from the bottom: in a window 720 high, y = 20
// becomes 700. The screen size must be current, which is why callers run LearnScreen first.
Vec2 FromTop(float x, float y) { return Vec2(x, InputDevices::Get().screenSize().y - y); }

// Handles motion, wheel and buttons in turn. The event is a union, so each member may be read only
// once the type is known; what is left after the first two tests is a button event.
void Mouse(const SDL_Event& e) {
  InputDevices& d = InputDevices::Get();
  if (e.type == SDL_MOUSEMOTION) {
    LearnScreen(e.motion.windowID);
    const Vec2 at = FromTop(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
    // Touches move the pointer but are the touch screen's movement, not the mouse's.
    if (e.motion.which == SDL_TOUCH_MOUSEID) {
      d.MousePositioned(at);
    } else {
      // The y movement is negated to match the flipped position: moving up gives a negative yrel
      // and must report a positive one.
      d.MouseMoved(at, Vec2(static_cast<float>(e.motion.xrel), 0.0f - static_cast<float>(e.motion.yrel)));
    }
    return;
  }
  if (e.type == SDL_MOUSEWHEEL) {
    if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
    // With flipped ("natural") scrolling SDL reports reversed amounts; multiplying by -1 restores
    // the usual direction.
    const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    d.MouseWheel(Vec2(e.wheel.preciseX, e.wheel.preciseY) * sign * kWheelNotch);
    return;
  }
  // SDL also sends a mouse button for a finger. Touch already reports that finger, so passing this
  // on would count it twice.
  if (e.button.which == SDL_TOUCH_MOUSEID) return;
  const bool down = e.type == SDL_MOUSEBUTTONDOWN;
  switch (e.button.button) {
    case SDL_BUTTON_LEFT: d.MouseButton(MouseControl::LeftButton, down); break;
    case SDL_BUTTON_RIGHT: d.MouseButton(MouseControl::RightButton, down); break;
    case SDL_BUTTON_MIDDLE: d.MouseButton(MouseControl::MiddleButton, down); break;
    case SDL_BUTTON_X1: d.MouseButton(MouseControl::BackButton, down); break;
    case SDL_BUTTON_X2: d.MouseButton(MouseControl::ForwardButton, down); break;
    default: break;
  }
}

// The device index is only good for opening: it shifts as controllers come and go. Everything
// after this uses the instance id, which stays with the controller while it is connected.
void ControllerAdded(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  auto [it, added] = OpenControllers().emplace(id, controller);
  // SDL counts opens of the same device, so this close only undoes the second one and the stored
  // handle stays valid.
  if (!added) SDL_GameControllerClose(controller);  // already open under this id
  InputDevices::Get().GamepadAdded(id);
}

// The devices are told even when the id was not in the map, so no state is left behind for it.
void ControllerRemoved(SDL_JoystickID id) {
  if (auto it = OpenControllers().find(id); it != OpenControllers().end()) {
    SDL_GameControllerClose(it->second);
    OpenControllers().erase(it);
  }
  InputDevices::Get().GamepadRemoved(id);
}

// SDL names buttons by their place on an Xbox layout, hence A is south and Y north. The dpad
// arrives as four separate buttons and is passed on as parts of one control.
void ControllerButton(const SDL_ControllerButtonEvent& e) {
  InputDevices& d = InputDevices::Get();
  const bool down = e.state == SDL_PRESSED;
  const auto button = [&](GamepadControl c) { d.GamepadButton(e.which, c, down); };
  switch (e.button) {
    case SDL_CONTROLLER_BUTTON_A: button(GamepadControl::ButtonSouth); break;
    case SDL_CONTROLLER_BUTTON_B: button(GamepadControl::ButtonEast); break;
    case SDL_CONTROLLER_BUTTON_X: button(GamepadControl::ButtonWest); break;
    case SDL_CONTROLLER_BUTTON_Y: button(GamepadControl::ButtonNorth); break;
    case SDL_CONTROLLER_BUTTON_BACK: button(GamepadControl::Select); break;
    case SDL_CONTROLLER_BUTTON_START: button(GamepadControl::Start); break;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: button(GamepadControl::LeftStickPress); break;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: button(GamepadControl::RightStickPress); break;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: button(GamepadControl::LeftShoulder); break;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: button(GamepadControl::RightShoulder); break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: d.GamepadDpad(e.which, ControlPart::Up, down); break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: d.GamepadDpad(e.which, ControlPart::Down, down); break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: d.GamepadDpad(e.which, ControlPart::Left, down); break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: d.GamepadDpad(e.which, ControlPart::Right, down); break;
    default: break;
  }
}

void Touch(const SDL_TouchFingerEvent& e, Uint32 type) {
  LearnScreen(e.windowID);
  InputDevices& d = InputDevices::Get();
  const Vec2 screen = d.screenSize();
  // Touch positions are shares of the window from its top left corner: with a screen 800 high, e.y
  // = 0.25 lands at 600 from the bottom.
  const Vec2 at(e.x * screen.x, (1 - e.y) * screen.y);
  if (type == SDL_FINGERDOWN) d.TouchDown(e.fingerId, at);
  // The movement is scaled to pixels like the position, and its y is flipped too.
  if (type == SDL_FINGERMOTION) d.TouchMoved(e.fingerId, at, Vec2(e.dx * screen.x, 0.0f - e.dy * screen.y));
  if (type == SDL_FINGERUP) d.TouchUp(e.fingerId);
}

void Window(const SDL_WindowEvent& e) {
  // SDL sends this for every size change, including those the program makes itself.
  if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED) InputDevices::Get().SetScreenSize(e.data1, e.data2);
  // Keys held while the window lost focus would never be seen going up.
  if (e.event == SDL_WINDOWEVENT_FOCUS_LOST) InputDevices::Get().ReleaseAll();
}

}  // namespace

void HandleInputEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key makes the system send further key-down events marked as repeats; only the real
      // press and release count.
      if (!event.key.repeat) InputDevices::Get().Key(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: Mouse(event); break;
    // The same field means two things: a device index when added, an instance id when removed.
    case SDL_CONTROLLERDEVICEADDED: ControllerAdded(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: ControllerRemoved(event.cdevice.which); break;
    case SDL_CONTROLLERAXISMOTION:
      // Brings SDL's 16-bit axis value to about -1..1, so 16384 becomes roughly 0.5. The axis
      // keeps SDL's number and, for sticks, SDL's direction, where down is positive.
      InputDevices::Get().GamepadAxis(event.caxis.which, event.caxis.axis, event.caxis.value / 32767.0f);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: ControllerButton(event.cbutton); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: Touch(event.tfinger, event.type); break;
    case SDL_WINDOWEVENT: Window(event.window); break;
    default: break;
  }
}

bool EnableGameControllers(const std::filesystem::path& mappings) {
  // SdlProblem must come first: it opens the library, and without it the call after it would go
  // through a null table entry.
  if (!SdlProblem().empty() || SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
  // With an error code, exists() doesn't throw; a path that can't be checked counts as missing.
  std::error_code error;
  if (mappings.empty() || !std::filesystem::exists(mappings, error)) return true;
  // This is an SDL macro over SDL_RWFromFile and SDL_GameControllerAddMappingsFromRW, so those two
  // are what the function table lists. It returns the number of mappings added, or -1.
  const int read = SDL_GameControllerAddMappingsFromFile(mappings.c_str());
  if (read < 0) {
    Log("Controller mappings not read from " + mappings.string() + ": " + SDL_GetError());
  } else {
    Log("Controller mappings read from " + mappings.string() + ": " + std::to_string(read));
  }
  // Unreadable mappings are only logged, since controller support itself has started.
  return true;
}

void ShutdownInput() {
  // With no controller open this makes no SDL call, so a headless run can shut down without
  // loading the library.
  for (const auto& [id, controller] : OpenControllers()) SDL_GameControllerClose(controller);
  OpenControllers().clear();
}

}  // namespace fl
