#pragma once
// OpenAL for the sound device's files, which include it from here alone. The native game opens the
// library only when it opens a sound device (a window's game does, a headless or off-screen one
// never), so the sound servers and the codecs they load stay out of a run that plays nothing.
// Every OpenAL function the engine calls is listed once below; inside namespace fl its name stands
// for a call through the table the opened library fills. Extensions are still asked for by name
// (alGetProcAddress). The page links emscripten's OpenAL in, and there the names are its own.
#include <AL/al.h>
#include <AL/alc.h>

#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif

#include <string>

#ifndef __EMSCRIPTEN__
#include <utility>

// clang-format off
#define FL_AL_FUNCTIONS(X) \
  X(alBufferData) X(alDeleteBuffers) X(alDeleteSources) X(alDistanceModel) X(alGenBuffers) X(alGenSources) \
  X(alGetError) X(alGetFloatv) X(alGetListenerf) X(alGetProcAddress) X(alGetSource3f) X(alGetSourcef) \
  X(alGetSourcei) X(alIsExtensionPresent) X(alListenerf) X(alSource3f) X(alSourcePause) X(alSourcePlay) \
  X(alSourceQueueBuffers) X(alSourceStop) X(alSourceUnqueueBuffers) X(alSourcef) X(alSourcei) \
  X(alcCloseDevice) X(alcCreateContext) X(alcDestroyContext) X(alcGetProcAddress) X(alcIsExtensionPresent) \
  X(alcMakeContextCurrent) X(alcOpenDevice)
// clang-format on

namespace fl {

struct AlFunctions {
#define FL_AL_SLOT(name) decltype(&::name) name = nullptr;
  FL_AL_FUNCTIONS(FL_AL_SLOT)
#undef FL_AL_SLOT
};

// Opens the library on the first call; every entry is null when it could not be opened.
const AlFunctions& OpenAl();

// A call of one OpenAL function through the table.
template <class F, F AlFunctions::*Slot>
struct AlCall {
  template <class... Args>
  decltype(auto) operator()(Args&&... args) const {
    return (OpenAl().*Slot)(std::forward<Args>(args)...);
  }
};

#define FL_AL_NAME(name) inline constexpr AlCall<decltype(&::name), &AlFunctions::name> name{};
FL_AL_FUNCTIONS(FL_AL_NAME)
#undef FL_AL_NAME

}  // namespace fl
#endif

namespace fl {

// Opens OpenAL if it is not open yet: "" when it can be used, else why not.
std::string OpenAlProblem();

}  // namespace fl
