#pragma once
// Building blocks of the short sounds: a float mono buffer at 44.1 kHz and the voices added into
// it (tones, filtered noise, struck partials, plucked strings), then one finishing pass that
// removes DC, softens the ends and normalises the peak to -1 dBFS.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "content/assets/assets.h"

namespace fl::assets {

inline constexpr int kEffectRate = 44100;
inline constexpr float kPeak = 0.891f;  // -1 dBFS

class Wave {
 public:
  explicit Wave(float seconds, int rate = kEffectRate);
  size_t Size() const { return data_.size(); }
  int Rate() const { return rate_; }
  size_t Index(float seconds) const;
  float& operator[](size_t i) { return data_[i]; }
  float operator[](size_t i) const { return data_[i]; }
  std::vector<float>& Data() { return data_; }
  const std::vector<float>& Data() const { return data_; }
  // Adds other, scaled, starting at the given time; what runs past the end is dropped.
  void Mix(const Wave& other, float atSeconds, float gain = 1.0f);

 private:
  int rate_;
  std::vector<float> data_;
};

enum class Shape { Sine, Triangle, Square, Saw };

// A pitched voice: the pitch glides exponentially from freq to freqEnd over the note, the level
// rises over attack, decays with the time constant decay (0: holds) and fades out over release.
struct Tone {
  float at = 0, length = 0.2f;
  float freq = 440, freqEnd = 0;  // 0: no glide
  float amp = 1;
  float attack = 0.002f, decay = 0, release = 0.01f;
  Shape shape = Shape::Sine;
  float vibratoHz = 0, vibratoSemitones = 0;
};
void Add(Wave& w, const Tone& t);

enum class Band { None, Low, High, Pass };

// Noise through a resonant filter whose corner glides from freq to freqEnd.
struct Noise {
  float at = 0, length = 0.2f;
  float amp = 1;
  float attack = 0.001f, decay = 0, release = 0.01f;
  Band band = Band::None;
  float freq = 1000, freqEnd = 0, q = 0.707f;
  uint32_t seed = 1;
};
void Add(Wave& w, const Noise& n);

// A struck object: a sum of decaying sine partials (bells, coins, glass, metal).
struct Partial {
  float ratio, gain, decay;
};
struct Strike {
  float at = 0;
  float freq = 1000;
  float amp = 1;
  std::vector<Partial> partials;
};
void Add(Wave& w, const Strike& s);

// A plucked string (Karplus-Strong); brightness 0..1 sets how quickly the tone mellows.
struct Pluck {
  float at = 0, length = 1.5f;
  float freq = 220;
  float amp = 1;
  float brightness = 0.5f;
  float decay = 0.996f;  // energy kept per round trip, before brightness losses
  uint32_t seed = 1;
};
void Add(Wave& w, const Pluck& p);

// Resonant filter over a stretch of the buffer, the corner gliding exponentially.
void Filter(Wave& w, Band band, float freq, float freqEnd, float q, float from = 0, float to = -1);
// Soft saturation for grit, applied in place.
void Saturate(Wave& w, float drive);
// Multiplies by a tremolo of the given rate and depth (0..1).
void Tremolo(Wave& w, float hz, float depth, float from = 0, float to = -1);

// Adds what runs past loopSeconds back onto the start and cuts there, so the clip loops cleanly.
void FoldIntoLoop(Wave& w, float loopSeconds);

// DC removal, short fades (none for loops), peak normalisation, 16-bit conversion.
SoundData Finish(Wave w, bool loopable = false);

float MidiToHz(float midi);

}  // namespace fl::assets
