/*
 * Passes capture and cursor requests to SDL only while a visible window is current; otherwise the
 * setters do nothing and the queries answer false.
 */
#include "platform/app/mouse_capture.h"

#include "platform/libs/detail/sdl.h"

#include "platform/render/display.h"

namespace fl {
namespace {

bool CanCapture() {
  const Display* display = Display::Current();
  return display && display->window() && !display->offscreen() && SdlOpened() && SDL_WasInit(SDL_INIT_VIDEO);
}

}  // namespace

void SetMouseCaptured(bool captured) {
  if (!CanCapture()) return;
  if (MouseCaptured() == captured) return;
  SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

bool MouseCaptured() { return CanCapture() && SDL_GetRelativeMouseMode() == SDL_TRUE; }

void ShowSystemCursor(bool shown) {
  if (!CanCapture()) return;
  // SDL_QUERY reads the cursor's state without changing it, so the cursor is switched only when
  // its state differs.
  if ((SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE) != shown) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

bool SystemCursorShown() { return CanCapture() && !MouseCaptured() && SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

}  // namespace fl
