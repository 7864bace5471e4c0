#pragma once
// The sound device as the engine drives it: a fixed pool of OpenAL voices onto which each
// frame's requests are mirrored. Voices whose sound left the requests are freed first, then
// every request keeps its voice or takes a free one.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/detail/al_clip_buffers.h"
#include "platform/audio/detail/al_context.h"
#include "platform/audio/detail/al_voice.h"
#include "platform/audio/stream_feed.h"
#include "platform/audio/voice_request.h"

namespace fl {

class AlOutput {
 public:
  static std::unique_ptr<AlOutput> OpenDefault(int voices);
  static std::unique_ptr<AlOutput> OpenLoopback(int sampleRate, int voices);
  ~AlOutput();
  AlOutput(const AlOutput&) = delete;
  AlOutput& operator=(const AlOutput&) = delete;

  int voiceCount() const { return static_cast<int>(voices_.size()); }
  int voicesInUse() const;
  float masterGain() const;
  void Mirror(std::span<const VoiceRequest> plan, float masterVolume);
  std::optional<DeviceVoice> Query(uint64_t soundId) const;
  std::vector<float> RenderLoopback(size_t frames);

 private:
  AlOutput(std::unique_ptr<AlContext> context, int voices);
  AlVoice* VoiceOf(uint64_t soundId) const;
  AlVoice* FreeVoice() const;

  // Declared in the order they must be made; they go in reverse.
  std::unique_ptr<AlContext> context_;
  AlClipBuffers buffers_;
  std::unique_ptr<StreamThread> streamer_;  // none for a loopback device: it streams inline
  std::vector<std::unique_ptr<AlVoice>> voices_;
  float master_ = -1;
};

}  // namespace fl
