/*
 * Owns one OpenAL device and its context, opened either on the default output or as a loopback
 * device whose sound is pulled through Render. Both ways of opening return null when OpenAL or a
 * step they need is unavailable, after releasing what they had opened. The constructor takes over
 * both handles and needs the context to be current already, because the extension lookups and the
 * distance model act on the current context.
 */
#include "platform/audio/detail/al_context.h"

#include "platform/audio/detail/al_ext.h"

namespace fl {
namespace {

ALCcontext* MakeCurrentContext(ALCdevice* device, const ALCint* attributes) {
  ALCcontext* context = alcCreateContext(device, attributes);
  if (context && alcMakeContextCurrent(context)) return context;
  if (context) alcDestroyContext(context);
  return nullptr;
}

}  // namespace

AlContext::AlContext(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
  LoadExtensions();
  // The engine places every sound relative to the listener and fades it itself.
  alDistanceModel(AL_NONE);
}

AlContext::~AlContext() {
  // The order matters: the context stops being current before it is destroyed, and the device is
  // closed only once its context is gone.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

std::unique_ptr<AlContext> AlContext::OpenDefault() {
  if (!OpenAlProblem().empty()) return nullptr;
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = MakeCurrentContext(device, nullptr);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<AlContext>(new AlContext(device, context));
}

std::unique_ptr<AlContext> AlContext::OpenLoopback(int sampleRate) {
  if (!OpenAlProblem().empty()) return nullptr;
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!open || !render) return nullptr;
  ALCdevice* device = open(nullptr);
  if (!device) return nullptr;
  // Pairs of name and value, ended by 0. Stereo floats must match Render, which allots two floats
  // to each frame.
  const ALCint attributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
  ALCcontext* context = MakeCurrentContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  std::unique_ptr<AlContext> made(new AlContext(device, context));
  made->render_ = render;
  return made;
}

void AlContext::LoadExtensions() {
  if (alIsExtensionPresent("AL_SOFT_deferred_updates")) {
    defer_ = reinterpret_cast<void (*)()>(alGetProcAddress("alDeferUpdatesSOFT"));
    process_ = reinterpret_cast<void (*)()>(alGetProcAddress("alProcessUpdatesSOFT"));
  }
  if (alIsExtensionPresent("AL_SOFT_gain_clamp_ex")) {
    ALfloat limit = 1;
    alGetFloatv(AL_GAIN_LIMIT_SOFT, &limit);
    // If the query fails or gives less than 1, gainLimit_ keeps the value it had.
    if (alGetError() == AL_NO_ERROR && limit >= 1) gainLimit_ = limit;
  }
}

void AlContext::BeginBatch() const {
  // Both functions are required, so updates are never deferred without a way to process them.
  if (defer_ && process_) defer_();
}

void AlContext::EndBatch() const {
  if (defer_ && process_) process_();
}

std::vector<float> AlContext::Render(size_t frames) const {
  // 480 frames make 960 floats; without a loopback device they are returned as zeros.
  std::vector<float> out(frames * 2);
  if (render_ && frames > 0) render_(device_, out.data(), static_cast<ALCsizei>(frames));
  return out;
}

}  // namespace fl
