#pragma once
// A long clip as a list of notes. Every note sounds as a pure function of its own sample index, so
// any stretch of the clip can be rendered on its own and always comes out the same.
#include <cstdint>
#include <utility>
#include <vector>

namespace fl::assets {

enum class Voice : uint8_t {
  EPiano,
  Pluck,
  Pad,
  Bass,
  SynthBass,
  Bell,
  Marimba,
  Organ,
  Lead,
  Strings,
  Flute,
  Kick,
  Snare,
  HatClosed,
  HatOpen,
  Clap,
  Shaker,
  Rim,
  Chip,  // a narrow pulse wave, as an old handheld plays
};

struct Note {
  int64_t start = 0;  // first sample; negative for the tail of a loop carried round to its start
  int32_t gate = 0;   // samples the note is held before its release
  float freq = 0;
  float gain = 0;
  float send = 0;  // share sent to the room
  Voice voice = Voice::EPiano;
  uint32_t seed = 0;
};

struct Score {
  int sampleRate = 22050;
  int64_t length = 0;  // frames
  bool loop = false;
  float gain = 1;           // master level, set when the score is calibrated (render.h)
  int64_t fadeOut = 0;      // frames faded out at the end
  std::vector<Note> notes;  // sorted by start
  int64_t longest = 0;      // the longest sounding span of any note
  // The blocks calibrating mixed, before the master level: rendered from here, never mixed twice.
  std::vector<std::pair<int64_t, std::vector<float>>> premixed;
};

// Samples from a note's start until its release has died away.
int64_t SoundingSpan(const Note& n, int rate);

}  // namespace fl::assets
