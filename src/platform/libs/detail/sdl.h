#pragma once
// SDL for the engine's files, which include it from here alone. The native game opens the library
// when a mode first needs it (a window, an off-screen surface, a controller, a link to open), so a
// headless run never loads it nor the dozens of libraries it pulls in. Every SDL function the
// engine calls is listed once below; inside namespace fl its name stands for a call through the
// table the opened library fills, so the engine's code reads as plain SDL. The page links SDL in,
// and there the names are SDL's own.
#include <SDL2/SDL.h>

#include <string>

#ifndef __EMSCRIPTEN__
#include <utility>

// clang-format off
#define FL_SDL_FUNCTIONS(X) \
  X(SDL_CreateRGBSurfaceWithFormatFrom) X(SDL_CreateWindow) X(SDL_DestroyWindow) X(SDL_FreeSurface) \
  X(SDL_GL_CreateContext) X(SDL_GL_DeleteContext) X(SDL_GL_GetDrawableSize) X(SDL_GL_MakeCurrent) \
  X(SDL_GL_ResetAttributes) X(SDL_GL_SetAttribute) X(SDL_GL_SetSwapInterval) X(SDL_GL_SwapWindow) \
  X(SDL_GameControllerAddMappingsFromRW) X(SDL_RWFromFile) X(SDL_GameControllerClose) X(SDL_GameControllerGetJoystick) \
  X(SDL_GameControllerOpen) X(SDL_GetClipboardText) X(SDL_GetClosestDisplayMode) X(SDL_GetCurrentVideoDriver) \
  X(SDL_GetDisplayMode) X(SDL_GetError) X(SDL_GetNumDisplayModes) X(SDL_GetRelativeMouseMode) \
  X(SDL_GetWindowDisplayIndex) X(SDL_GetWindowFromID) X(SDL_GetWindowSize) X(SDL_HasClipboardText) \
  X(SDL_HasScreenKeyboardSupport) X(SDL_InitSubSystem) X(SDL_IsGameController) X(SDL_JoystickInstanceID) \
  X(SDL_OpenURL) X(SDL_PollEvent) X(SDL_QuitSubSystem) X(SDL_ResetHint) X(SDL_SetHintWithPriority) \
  X(SDL_SetRelativeMouseMode) X(SDL_SetWindowDisplayMode) X(SDL_SetWindowFullscreen) X(SDL_SetWindowIcon) \
  X(SDL_SetWindowPosition) X(SDL_SetWindowSize) X(SDL_ShowCursor) X(SDL_StartTextInput) X(SDL_StopTextInput) \
  X(SDL_WasInit) X(SDL_free) X(SDL_getenv)
// clang-format on

namespace fl {

struct SdlFunctions {
#define FL_SDL_SLOT(name) decltype(&::name) name = nullptr;
  FL_SDL_FUNCTIONS(FL_SDL_SLOT)
#undef FL_SDL_SLOT
};

// Opens the library on the first call; every entry is null when it could not be opened.
const SdlFunctions& Sdl();

// A call of one SDL function through the table.
template <class F, F SdlFunctions::*Slot>
struct SdlCall {
  template <class... Args>
  decltype(auto) operator()(Args&&... args) const {
    return (Sdl().*Slot)(std::forward<Args>(args)...);
  }
};

#define FL_SDL_NAME(name) inline constexpr SdlCall<decltype(&::name), &SdlFunctions::name> name{};
FL_SDL_FUNCTIONS(FL_SDL_NAME)
#undef FL_SDL_NAME

}  // namespace fl
#endif

namespace fl {

// Opens SDL if it is not open yet: "" when it can be used, else why not.
std::string SdlProblem();
// SDL has been opened (by an earlier SdlProblem or call); never opens it.
bool SdlOpened();

}  // namespace fl
