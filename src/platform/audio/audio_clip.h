#pragma once
// A sound as the game plays it: 16-bit PCM with its rate and channel count, held whole in
// memory or rendered piece by piece on demand (songs). Clips are found by name, so clip fields
// can be set by name from scene content and the driver.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fl {

// Fills `frameCount` interleaved frames starting at frame `startFrame`; false when it cannot.
// The sound device calls it from its streaming thread too, so it must be safe on any thread.
using AudioRenderFn = std::function<bool(size_t startFrame, size_t frameCount, int16_t* out)>;

// What a clip is made from.
struct AudioClipData {
  int sampleRate = 0;
  int channels = 0;
  size_t frames = 0;
  std::vector<int16_t> owned;         // whole clips the clip keeps
  std::span<const int16_t> borrowed;  // whole clips that live elsewhere for the whole run
  AudioRenderFn render;               // long clips rendered on demand

  static AudioClipData Own(int sampleRate, int channels, std::vector<int16_t> samples);
  static AudioClipData Borrow(int sampleRate, int channels, std::span<const int16_t> samples);
  static AudioClipData Streamed(int sampleRate, int channels, size_t frames, AudioRenderFn render);
};

// Looks a clip up by name in the game's generated assets; nullopt when there is none.
using AudioClipProvider = std::function<std::optional<AudioClipData>(std::string_view name)>;

class AudioClip {
 public:
  // Adds a clip under a name. A name already taken keeps its first clip; invalid data (rate not
  // positive, channels other than 1 or 2, a partial frame) registers nothing.
  static AudioClip* Register(std::string name, AudioClipData data);
  // The registered clip of that name, else the provider's (registered on first use), else null.
  static AudioClip* FindByName(std::string_view name);
  static void SetProvider(AudioClipProvider provider);

  const std::string& name() const { return name_; }
  int frequency() const { return data_.sampleRate; }
  int channels() const { return data_.channels; }
  size_t samples() const { return data_.frames; }  // frames, as players count them
  float length() const;                            // seconds
  bool streamed() const { return static_cast<bool>(data_.render); }
  // Interleaved PCM of a whole clip; empty for a streamed one.
  std::span<const int16_t> pcm() const;
  // Copies frames from startFrame, silence past the end. False when a streamed clip fails.
  bool Read(size_t startFrame, size_t frameCount, int16_t* out) const;

 private:
  AudioClip(std::string name, AudioClipData data);
  // The clip, or nullptr (and the reason in the log) when the data is not playable.
  static std::unique_ptr<AudioClip> Make(const std::string& name, AudioClipData data);

  std::string name_;
  AudioClipData data_;
};

}  // namespace fl
