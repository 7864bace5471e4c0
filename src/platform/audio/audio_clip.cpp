/*
 * Builds clips from sample data or a render function and hands them out by name. Data given to
 * Register and data found by the provider both pass through Make, which refuses what cannot be
 * played and settles the frame count before a clip exists. The reading methods can therefore
 * divide by the rate and rely on the channel count without checking again.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <memory>

#include "platform/core/log.h"
#include "platform/core/named_resources.h"

namespace fl {
namespace {

NamedResources<AudioClip>& Clips() {
  static NamedResources<AudioClip> registry;
  return registry;
}

std::string Invalidity(const AudioClipData& d) {
  if (d.sampleRate <= 0) return "its sample rate is not positive";
  if (d.channels != 1 && d.channels != 2) return "it has " + std::to_string(d.channels) + " channels";
  // A rendered clip has no samples to count, so its frame count is taken as given.
  if (d.render) return {};
  const size_t samples = d.owned.empty() ? d.borrowed.size() : d.owned.size();
  if (samples % static_cast<size_t>(d.channels) != 0) return "it ends in a partial frame";
  return {};
}

}  // namespace

AudioClipData AudioClipData::Own(int sampleRate, int channels, std::vector<int16_t> samples) {
  AudioClipData d;
  d.sampleRate = sampleRate;
  d.channels = channels;
  // Zero channels would divide by zero here, before Make has had the chance to refuse the data.
  d.frames = channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
  d.owned = std::move(samples);
  return d;
}

AudioClipData AudioClipData::Borrow(int sampleRate, int channels, std::span<const int16_t> samples) {
  AudioClipData d;
  d.sampleRate = sampleRate;
  d.channels = channels;
  d.frames = channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
  d.borrowed = samples;
  return d;
}

AudioClipData AudioClipData::Streamed(int sampleRate, int channels, size_t frames, AudioRenderFn render) {
  AudioClipData d;
  d.sampleRate = sampleRate;
  d.channels = channels;
  d.frames = frames;
  d.render = std::move(render);
  return d;
}

AudioClip::AudioClip(std::string name, AudioClipData data) : name_(std::move(name)), data_(std::move(data)) {}

std::unique_ptr<AudioClip> AudioClip::Make(const std::string& name, AudioClipData data) {
  if (const std::string why = Invalidity(data); !why.empty()) {
    Log("Sound " + name + " is not playable: " + why);
    return nullptr;
  }
  // Recounted from the samples themselves, so a wrong count in the data cannot send Read past the
  // end: 88200 samples in 2 channels are 44100 frames.
  if (!data.render) {
    const size_t samples = data.owned.empty() ? data.borrowed.size() : data.owned.size();
    data.frames = samples / static_cast<size_t>(data.channels);
  }
  return std::unique_ptr<AudioClip>(new AudioClip(name, std::move(data)));
}

AudioClip* AudioClip::Register(std::string name, AudioClipData data) {
  if (AudioClip* taken = Clips().Registered(name)) return taken;
  std::unique_ptr<AudioClip> clip = Make(name, std::move(data));
  return Clips().Add(std::move(name), std::move(clip));
}

AudioClip* AudioClip::FindByName(std::string_view name) { return Clips().Find(name); }

void AudioClip::SetProvider(AudioClipProvider provider) {
  // An empty function wrapped in the lambda below would look like a set provider and throw when
  // called.
  if (!provider) return Clips().SetProvider(nullptr);
  Clips().SetProvider([provider = std::move(provider)](std::string_view name) -> std::unique_ptr<AudioClip> {
    std::optional<AudioClipData> data = provider(name);
    if (!data) return nullptr;
    return Make(std::string(name), std::move(*data));
  });
}

// Divided in double, since a float holds whole frame counts exactly only up to 16777216, about 380
// seconds at 44100 Hz.
float AudioClip::length() const { return static_cast<float>(static_cast<double>(data_.frames) / data_.sampleRate); }

std::span<const int16_t> AudioClip::pcm() const {
  if (!data_.owned.empty()) return data_.owned;
  return data_.borrowed;
}

bool AudioClip::Read(size_t startFrame, size_t frameCount, int16_t* out) const {
  const size_t channels = static_cast<size_t>(data_.channels);
  // Reading 500 frames from frame 900 of a 1000-frame clip takes 100 and leaves 400 silent.
  // Testing the start first keeps the unsigned subtraction from wrapping.
  const size_t available = startFrame < data_.frames ? std::min(frameCount, data_.frames - startFrame) : 0;
  std::fill(out + available * channels, out + frameCount * channels, int16_t{0});
  if (available == 0) return true;
  // On failure the frames before the silent tail hold whatever the renderer left there.
  if (data_.render) return data_.render(startFrame, available, out);
  const std::span<const int16_t> all = pcm();
  std::copy_n(all.begin() + static_cast<std::ptrdiff_t>(startFrame * channels), available * channels, out);
  return true;
}

}  // namespace fl
