// The driver's `key NAME`: a key of the on-screen keyboard, pressed as the player using the
// game's input last would press it: a finger taps it, a controller steers its pointer there and
// presses A, the mouse clicks it.
#include <string>
#include <string_view>

#include "kit/kit_module.h"
#include "kit/screen_keyboard.h"
#include "platform/app/driver.h"
#include "platform/app/driver_pad_pointer.h"
#include "platform/input/input_devices.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_layout.h"

namespace fl {
namespace {

std::string KeyCommand(Driver& driver, std::string_view name) {
  if (name.empty()) return Driver::Error("key needs the name of a key of the on-screen keyboard");
  const ScreenKeyboard* keyboard = ScreenKeyboard::Instance();
  if (!keyboard || !keyboard->Typing()) return Driver::Error("the on-screen keyboard is not up");
  SceneObject* key = keyboard->KeyNamed(name);
  if (!key) return Driver::Error("the keys shown have no key " + std::string(name));
  const UiNode* node = CurrentUiFrame(driver.world()).Find(key);
  if (!node) return Driver::Error(key->Path() + " is not on a canvas");
  const Vec2 centre = node->CentreOnCanvas();
  switch (InputDevices::Get().lastUsed()) {
    case InputDeviceKind::Touchscreen:
      return driver.Execute("tap " + std::to_string(centre.x) + " " + std::to_string(centre.y)).value_or("");
    case InputDeviceKind::Gamepad: {
      const std::string problem = PadPressAt(driver, centre);
      return problem.empty() ? Driver::Ok() : Driver::Error(problem);
    }
    default: return driver.Execute("click " + key->Path()).value_or("");
  }
}

}  // namespace

void AddKitDriverCommands() {
  Driver::AddCommand("key", KeyCommand,
                     "NAME: presses a key of the on-screen keyboard (a character, or space, backspace, enter, shift, "
                     "layout, decimal) with the input last used");
}

}  // namespace fl
