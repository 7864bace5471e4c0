/*
 * Turns scale degrees and beats into pitches and frame positions, and gathers the notes into a
 * Score. Key maps degrees to MIDI numbers through a seven-step table, and ScoreBuilder maps beats
 * to frames through tempo and swing. Play and Hit append notes, drawing small variations from one
 * seeded generator, so the same calls in the same order give the same score. Finish comes last: it
 * moves the notes out, wraps loops, then sorts and measures for the renderer.
 */
#include "content/assets/music/composer.h"

#include <algorithm>
#include <cmath>

#include "content/assets/music/render.h"

namespace fl::assets {

namespace {

constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
constexpr int kDorian[7] = {0, 2, 3, 5, 7, 9, 10};
constexpr int kMixolydian[7] = {0, 2, 4, 5, 7, 9, 10};

const int* StepsOf(Mode m) {
  switch (m) {
    case Mode::Major: return kMajor;
    case Mode::Minor: return kMinor;
    case Mode::Dorian: return kDorian;
    case Mode::Mixolydian: return kMixolydian;
  }
  return kMajor;
}

// Rounds down where plain division rounds towards zero; b must be positive. FloorDiv(-1, 7) is
// -((1 + 6) / 7) = -1, so degree -1 reads step 6 of the octave below.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

Key::Key(int tonicMidi, Mode mode) : tonic_(tonicMidi), steps_(StepsOf(mode)) {}

int Key::Pitch(int degree) const {
  const int octave = FloorDiv(degree, 7);
  return tonic_ + 12 * octave + steps_[degree - 7 * octave];
}

int Key::DegreeAtOrAbove(int midi) const {
  // Starts an octave below the tonic at or under midi, so the walk up cannot begin past the
  // answer. In C major with tonic 60, midi 61 starts at degree -7 (48) and stops at degree 1 (62).
  int d = FloorDiv(midi - tonic_, 12) * 7 - 7;
  while (Pitch(d) < midi) ++d;
  return d;
}

std::vector<int> Key::Chord(int root, bool seventh) const {
  std::vector<int> d{root, root + 2, root + 4};
  if (seventh) d.push_back(root + 6);
  return d;
}

bool Key::InChord(int degree, int root, bool seventh) const {
  const int r = ((degree - root) % 7 + 7) % 7;
  return r == 0 || r == 2 || r == 4 || (seventh && r == 6);
}

float PitchToHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

ScoreBuilder::ScoreBuilder(int rate, double bpm, uint64_t seed)
    : rate_(rate), framesPerBeat_(rate * 60.0 / bpm), rng_(seed) {}

int64_t ScoreBuilder::FrameAt(double beat) const {
  const double whole = std::floor(beat);
  const double frac = beat - whole;
  // Where the half beat lands: 0.5 without swing, 2/3 at swing 1. Each half of the beat is
  // stretched linearly to meet there, so whole beats stay put.
  const double mid = 0.5 + swing_ / 6.0;
  const double warped = frac < 0.5 ? frac * (mid / 0.5) : mid + (frac - 0.5) * ((1.0 - mid) / 0.5);
  return static_cast<int64_t>(std::llround((whole + warped) * framesPerBeat_));
}

void ScoreBuilder::Play(Voice v, double beat, double beats, int midi, float gain, float send) {
  Note n;
  const int64_t jitter = static_cast<int64_t>(rng_.Range(-0.0025f, 0.0025f) * rate_);
  n.start = FrameAt(beat) + jitter;
  n.gate = static_cast<int32_t>(std::max<int64_t>(1, FrameAt(beat + beats) - FrameAt(beat)));
  n.freq = PitchToHz(static_cast<float>(midi));
  n.gain = gain * rng_.Range(0.92f, 1.06f);
  n.send = send;
  n.voice = v;
  n.seed = static_cast<uint32_t>(rng_.Next());
  notes_.push_back(n);
}

void ScoreBuilder::Hit(Voice v, double beat, float gain, float send) {
  Note n;
  n.start = FrameAt(beat);
  n.gate = 1;
  n.gain = gain * rng_.Range(0.9f, 1.05f);
  n.send = send;
  n.voice = v;
  n.seed = static_cast<uint32_t>(rng_.Next());
  notes_.push_back(n);
}

Score ScoreBuilder::Finish(double totalBeats, bool loop, double tailSeconds, double fadeSeconds) {
  Score s;
  s.sampleRate = rate_;
  s.loop = loop;
  s.length = static_cast<int64_t>(std::llround(totalBeats * framesPerBeat_));
  if (!loop) s.length += static_cast<int64_t>(tailSeconds * rate_);
  s.fadeOut = loop ? 0 : static_cast<int64_t>(fadeSeconds * rate_);
  s.notes = std::move(notes_);
  notes_.clear();
  if (loop) {
    // Every note sounds once per turn of the loop: bring all starts into the loop, then add an
    // early copy of whatever still rings (or feeds the room) as the loop comes round.
    const int64_t margin = rate_ / 4;
    const size_t count = s.notes.size();
    s.notes.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
      Note& n = s.notes[i];
      // The remainder keeps its sign in C++, hence the second one: in a loop of 1000 frames, a
      // jittered start of -3 becomes 997.
      n.start = ((n.start % s.length) + s.length) % s.length;
      if (n.start + SoundingSpan(n, rate_) > s.length - margin) {
        Note early = n;
        early.start -= s.length;
        s.notes.push_back(early);
      }
    }
  }
  // The renderer finds its first note by binary search on start, and uses longest to know how far
  // back to look.
  std::stable_sort(s.notes.begin(), s.notes.end(), [](const Note& a, const Note& b) { return a.start < b.start; });
  for (const Note& n : s.notes) s.longest = std::max(s.longest, SoundingSpan(n, rate_));
  return s;
}

}  // namespace fl::assets
