#include "platform/app/browser/browser_keyboard.h"

#include <emscripten.h>

#include "platform/input/input_devices.h"
#include "platform/libs/detail/sdl.h"
#include "platform/ui/screen_keyboard.h"
#include "platform/ui/ui_events.h"

namespace fl {

void BrowserKeyboard::Install(std::function<World*()> world) {
  world_ = std::move(world);
  SetPlatformKeyboard({
      [this] { return Available(); },
      [this] { Start(); },
      [this] { Stop(); },
  });
}

// Only a finger asks for the phone's keyboard: a key or the mouse means keys at hand, and a
// controller player types on the game's own keys with the stick.
bool BrowserKeyboard::Available() const { return InputDevices::Get().lastUsed() == InputDeviceKind::Touchscreen; }

void BrowserKeyboard::Start() {
  // The keys at hand type through the window's text input, as on the desktop.
  SDL_StartTextInput();
  World* world = world_ ? world_() : nullptr;
  InputField* field = world ? FocusedField(*world) : nullptr;
  if (field && Available()) {
    Show(*field);
  } else {
    Hide();
  }
}

void BrowserKeyboard::Stop() {
  SDL_StopTextInput();
  Hide();
}

void BrowserKeyboard::Show(const InputField& field) {
  shown_ = true;
  pageText_ = field.text();
  const bool amount = field.contentType != ContentType::Standard || field.keyboardType == KeyboardType::Decimal;
  EM_ASM(
      {
        if (Module.showScreenKeyboard) Module.showScreenKeyboard(UTF8ToString($0), $1 != 0);
      },
      pageText_.c_str(), amount);
}

void BrowserKeyboard::Hide() {
  if (!shown_) return;
  shown_ = false;
  EM_ASM({
    if (Module.hideScreenKeyboard) Module.hideScreenKeyboard();
  });
}

void BrowserKeyboard::AfterFrame() {
  if (!shown_) return;
  World* world = world_ ? world_() : nullptr;
  const InputField* field = world ? FocusedField(*world) : nullptr;
  if (!field || field->text() == pageText_) return;
  // The page leaves its input alone while the phone's keyboard is composing a word; the next
  // frame tries again.
  const int taken =
      EM_ASM_INT({ return Module.screenKeyboardText && Module.screenKeyboardText(UTF8ToString($0)) ? 1 : 0; },
                 field->text().c_str());
  if (taken) pageText_ = field->text();
}

void BrowserKeyboard::Typed(int erased, std::string_view added, std::string_view whole) {
  World* world = world_ ? world_() : nullptr;
  if (!shown_ || !world || !FocusedField(*world)) return;
  pageText_ = whole;
  // The field's caret stands at its end, as the page's does: erasing is backspacing.
  for (int i = 0; i < erased; ++i) QueueEditKey(*world, EditKey::Backspace);
  if (!added.empty()) QueueText(*world, std::string(added));
}

void BrowserKeyboard::Pressed(EditKey key) {
  World* world = world_ ? world_() : nullptr;
  if (shown_ && world && FocusedField(*world)) QueueEditKey(*world, key);
}

}  // namespace fl
