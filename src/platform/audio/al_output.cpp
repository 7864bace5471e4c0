/*
 * Keeps a pool of OpenAL voices in step with the engine's list of sounds. A factory opens a
 * context and fills the pool. After that, each Mirror call compares the plan with the pool by
 * sound id, and releases, updates or starts voices to match. Id 0 marks a free voice, so the pool
 * itself records what is playing.
 */
#include "platform/audio/detail/al_output.h"

#include "platform/audio/detail/al_ext.h"

#include <algorithm>

namespace fl {

std::unique_ptr<AlOutput> AlOutput::OpenDefault(int voices) {
  auto context = AlContext::OpenDefault();
  if (!context) return nullptr;
  std::unique_ptr<AlOutput> output(new AlOutput(std::move(context), voices));
  // No voice at all counts as no device; dropping the output here also destroys its context.
  if (output->voices_.empty()) return nullptr;
  return output;
}

std::unique_ptr<AlOutput> AlOutput::OpenLoopback(int sampleRate, int voices) {
  auto context = AlContext::OpenLoopback(sampleRate);
  if (!context) return nullptr;
  std::unique_ptr<AlOutput> output(new AlOutput(std::move(context), voices));
  if (output->voices_.empty()) return nullptr;
  return output;
}

AlOutput::AlOutput(std::unique_ptr<AlContext> context, int voices) : context_(std::move(context)) {
  const bool hasRadius = alIsExtensionPresent("AL_EXT_SOURCE_RADIUS");
  // A loopback device is played out by whoever renders it, so its streams render in step too; so
  // do the page's, which has no threads.
#ifndef __EMSCRIPTEN__
  if (!context_->loopback()) streamer_ = std::make_unique<StreamThread>();
#endif
  for (int i = 0; i < voices; ++i) {
    auto voice = std::make_unique<AlVoice>(context_->gainLimit(), hasRadius, streamer_.get());
    if (!voice->valid()) break;  // the device has fewer voices; the engine plays within them
    voices_.push_back(std::move(voice));
  }
}

// Voices go first: deleting their sources needs the live context, and OpenAL refuses to delete a
// clip buffer still attached to a source.
AlOutput::~AlOutput() { voices_.clear(); }

int AlOutput::voicesInUse() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const auto& v) { return !v->free(); }));
}

float AlOutput::masterGain() const {
  ALfloat gain = 0;
  alGetListenerf(AL_GAIN, &gain);
  return gain;
}

AlVoice* AlOutput::VoiceOf(uint64_t soundId) const {
  for (const auto& v : voices_) {
    if (v->soundId() == soundId) return v.get();
  }
  return nullptr;
}

AlVoice* AlOutput::FreeVoice() const {
  for (const auto& v : voices_) {
    if (v->free()) return v.get();
  }
  return nullptr;
}

void AlOutput::Mirror(std::span<const VoiceRequest> plan, float masterVolume) {
  context_->BeginBatch();
  // master_ starts at -1, so the first pass sets the gain even for volume 0.
  if (masterVolume != master_) alListenerf(AL_GAIN, master_ = masterVolume);
  std::vector<uint64_t> wanted;
  wanted.reserve(plan.size());
  for (const VoiceRequest& r : plan) wanted.push_back(r.id);
  std::sort(wanted.begin(), wanted.end());
  // Releasing comes before starting, so newcomers can reuse voices at once: with two voices on 5
  // and 6, plan {6, 7} frees 5, updates 6 and starts 7.
  for (const auto& v : voices_) {
    if (!v->free() && !std::binary_search(wanted.begin(), wanted.end(), v->soundId())) v->Release();
  }
  for (const VoiceRequest& r : plan) {
    if (AlVoice* v = VoiceOf(r.id)) {
      v->Update(r, buffers_);
    } else if (AlVoice* spare = FreeVoice()) {
      spare->Start(r, buffers_);
    }
  }
  context_->EndBatch();
}

std::optional<DeviceVoice> AlOutput::Query(uint64_t soundId) const {
  // VoiceOf(0) would match a free voice.
  if (soundId == 0) return std::nullopt;
  const AlVoice* v = VoiceOf(soundId);
  if (!v) return std::nullopt;
  return v->Query();
}

std::vector<float> AlOutput::RenderLoopback(size_t frames) {
  if (!context_->loopback()) return {};
  return context_->Render(frames);
}

}  // namespace fl
