#pragma once
// A song described as a plan (key, tempo, chords, parts, drum patterns, form) and the arranger
// that writes its notes: accompaniment, bass, a motif-based melody and drums, section by section.
#include <cstdint>
#include <string_view>
#include <vector>

#include "content/assets/music/composer.h"
#include "content/assets/music/score.h"

namespace fl::assets {

// Skank: the chord chopped short on beats two and four.
enum class Comp { Pad, Arp, Broken, Stabs, Strum, Offbeat, Skank };
// Bossa: root and fifth, each answered an eighth early; Octave: eighths leaping an octave; Dub: a
// long root, then the third and fifth late in the bar.
enum class BassLine { Roots, Pulse, Bounce, Walk, Synco, Bossa, Octave, Dub };

struct Part {
  Voice voice = Voice::EPiano;
  float gain = 0;  // 0: the part is not played
  float send = 0.2f;
};

// Sixteen steps per bar: 'x' a hit, 'o' a soft one, '.' a rest.
struct DrumKit {
  std::string_view kick, snare, hat, extra;
  Voice snareVoice = Voice::Snare, hatVoice = Voice::HatClosed, extraVoice = Voice::HatOpen;
  float gain = 1;
};

// Section letters: I intro, V verse, C chorus, B break, O outro, L a loop section (all parts,
// its melody alternating between the verse and chorus motifs every eight bars).
struct Section {
  char kind;
  int bars;
};

struct SongPlan {
  uint64_t seed = 1;
  int tonic = 60;  // MIDI pitch of the key's tonic in the melody's octave
  Mode mode = Mode::Major;
  double bpm = 100;
  double swing = 0;
  std::vector<int> verse, chorus;  // chord roots as scale degrees, one per bar
  bool sevenths = false;
  Comp comp = Comp::Pad;
  Part compPart;
  Comp lift = Comp::Arp;  // the extra layer of choruses
  Part liftPart;
  std::string_view stabs = "x...x...x...x...";  // rhythm of Comp::Stabs
  BassLine bass = BassLine::Roots;
  Part bassPart;
  Part lead;
  int leadLow = 67, leadHigh = 86;
  int verseRhythm = 0, chorusRhythm = 1;
  bool echo = false;
  DrumKit drums;
  std::vector<Section> form;
};

Score Arrange(const SongPlan& plan, int rate, bool loop);

}  // namespace fl::assets
