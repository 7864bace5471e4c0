#include "platform/libs/detail/sdl.h"

#include <atomic>

#include "platform/libs/shared_library.h"

namespace fl {

#ifdef __EMSCRIPTEN__

std::string SdlProblem() { return {}; }
bool SdlOpened() { return true; }

#else

namespace {

std::atomic<bool> gOpened{false};

const std::pair<SdlFunctions, std::string>& TheSdl() {
  // The unversioned name is only a development link; the versioned one is what a player has.
  static const auto opened = OpenTable<SdlFunctions>({"libSDL2-2.0.so.0", "libSDL2.so"}, [](auto& library, auto& f) {
#define FL_SDL_LOOKUP(name) &&FL_LOOK_UP(library, f, name)
    const bool complete = true FL_SDL_FUNCTIONS(FL_SDL_LOOKUP);
#undef FL_SDL_LOOKUP
    gOpened = complete;
    return complete;
  });
  return opened;
}

}  // namespace

const SdlFunctions& Sdl() { return TheSdl().first; }
std::string SdlProblem() { return TheSdl().second; }
bool SdlOpened() { return gOpened; }

#endif

}  // namespace fl
