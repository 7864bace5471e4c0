#pragma once
// The platform's own keyboard on the screen, where it has one (a phone, a tablet, a phone's
// browser): it is asked for while an input field has the focus, and where there is none the game
// draws its own. The window's back end answers through SDL; another back end installs its own.
#include <functional>

namespace fl {

struct PlatformKeyboard {
  std::function<bool()> available;  // the platform shows a keyboard of its own
  std::function<void()> start;      // a field took the focus: typing begins
  std::function<void()> stop;       // no field has it any more
};

// Installs a back end's keyboard; one with a part missing puts the window's back end again.
void SetPlatformKeyboard(PlatformKeyboard keyboard);
bool PlatformHasScreenKeyboard();
void StartPlatformTextInput();
void StopPlatformTextInput();

}  // namespace fl
