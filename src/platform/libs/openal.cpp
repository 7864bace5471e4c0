/*
 * Loads OpenAL once, on first use, and keeps the function table and the failure reason together,
 * so both accessors share one attempt and a failure isn't retried.
 */
#include "platform/libs/detail/openal.h"

#include "platform/libs/shared_library.h"

namespace fl {

#ifdef __EMSCRIPTEN__

std::string OpenAlProblem() { return {}; }

#else

namespace {

const std::pair<AlFunctions, std::string>& TheOpenAl() {
  static const auto opened = OpenTable<AlFunctions>({"libopenal.so.1", "libopenal.so"}, [](auto& library, auto& f) {
#define FL_AL_LOOKUP(name) &&FL_LOOK_UP(library, f, name)
    // Expands to a chain of && lookups that stops at the first missing function, the one the
    // problem text names.
    return true FL_AL_FUNCTIONS(FL_AL_LOOKUP);
#undef FL_AL_LOOKUP
  });
  return opened;
}

}  // namespace

const AlFunctions& OpenAl() { return TheOpenAl().first; }
std::string OpenAlProblem() { return TheOpenAl().second; }

#endif

}  // namespace fl
