/*
 * Forwards the text input calls to one replaceable set of callbacks, which begins as SDL's and
 * answers false or does nothing until SDL's video subsystem is up.
 */
#include "platform/ui/screen_keyboard.h"

#include "platform/libs/detail/sdl.h"

namespace fl {
namespace {

bool Windowed() { return SdlOpened() && SDL_WasInit(SDL_INIT_VIDEO) != 0; }

PlatformKeyboard SdlKeyboard() {
  return {
      [] { return Windowed() && SDL_HasScreenKeyboardSupport() == SDL_TRUE; },
      [] {
        if (Windowed()) SDL_StartTextInput();
      },
      [] {
        if (Windowed()) SDL_StopTextInput();
      },
  };
}

PlatformKeyboard& Installed() {
  static PlatformKeyboard keyboard = SdlKeyboard();
  return keyboard;
}

}  // namespace

void SetPlatformKeyboard(PlatformKeyboard keyboard) {
  // The calls below invoke all three unchecked, and an empty std::function throws when called.
  const bool whole = keyboard.available && keyboard.start && keyboard.stop;
  Installed() = whole ? std::move(keyboard) : SdlKeyboard();
}

bool PlatformHasScreenKeyboard() { return Installed().available(); }

void StartPlatformTextInput() { Installed().start(); }

void StopPlatformTextInput() { Installed().stop(); }

}  // namespace fl
