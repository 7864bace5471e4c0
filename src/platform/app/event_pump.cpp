#include "platform/app/event_pump.h"

#include "platform/libs/detail/sdl.h"

#include "platform/app/application.h"
#include "platform/app/engine_setup.h"
#include "platform/input/input_system.h"
#include "platform/prefs/pref_store.h"
#include "platform/render/display.h"
#include "platform/ui/ui_input.h"

namespace fl {
namespace {

bool FocusChanged(const SDL_Event& event, Uint8 change) {
  return event.type == SDL_WINDOWEVENT && event.window.event == change;
}

}  // namespace

void PumpEvents(Application& app) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) app.world().Quit();
    // A phone may end a game in the background without another word: keep everything now. A
    // desktop window that loses the focus goes the same way, as a phone's app does.
    if (event.type == SDL_APP_WILLENTERBACKGROUND || FocusChanged(event, SDL_WINDOWEVENT_FOCUS_LOST)) {
      app.SetFocused(false);
    }
    if (event.type == SDL_APP_DIDENTERFOREGROUND || FocusChanged(event, SDL_WINDOWEVENT_FOCUS_GAINED)) {
      app.SetFocused(true);
    }
    if (event.type == SDL_APP_TERMINATING) Prefs().Flush();
    if (Display* display = app.display(); display && display->HandleEvent(event)) continue;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      if (Display* display = app.display()) OnWindowResized(display->width(), display->height());
    }
    HandleSdlEvent(app.world(), event);
    HandleInputEvent(event);
  }
}

}  // namespace fl
