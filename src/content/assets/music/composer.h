#pragma once
// Music theory and note placement for the songs: keys and chords in scale degrees, and a builder
// that turns beats into frames (with swing and a light human touch) and collects the notes.
#include <cstdint>
#include <vector>

#include "content/assets/music/score.h"
#include "content/assets/random.h"

namespace fl::assets {

enum class Mode { Major, Minor, Dorian, Mixolydian };

class Key {
 public:
  Key(int tonicMidi, Mode mode);
  // Scale degree (0 the tonic, negative below, 7 an octave up) to a MIDI pitch.
  int Pitch(int degree) const;
  // The lowest degree whose pitch is at or above midi.
  int DegreeAtOrAbove(int midi) const;
  // Degrees of the chord on root: a triad, or a seventh chord.
  std::vector<int> Chord(int root, bool seventh) const;
  bool InChord(int degree, int root, bool seventh) const;

 private:
  int tonic_;
  const int* steps_;
};

float PitchToHz(float midi);

class ScoreBuilder {
 public:
  ScoreBuilder(int rate, double bpm, uint64_t seed);

  void SetSwing(double amount) { swing_ = amount; }
  int Rate() const { return rate_; }
  // Frame of a beat position, swing applied to off-beat eighths.
  int64_t FrameAt(double beat) const;

  // A pitched note: start and length in beats.
  void Play(Voice v, double beat, double beats, int midi, float gain, float send);
  // A drum hit.
  void Hit(Voice v, double beat, float gain, float send = 0.04f);

  // totalBeats of music, then tailSeconds of ringing (songs) faded over fadeSeconds. A loop ends
  // exactly after totalBeats and carries every tail round to its start.
  Score Finish(double totalBeats, bool loop, double tailSeconds, double fadeSeconds);

 private:
  int rate_;
  double framesPerBeat_;
  double swing_ = 0;
  Rng rng_;
  std::vector<Note> notes_;
};

}  // namespace fl::assets
