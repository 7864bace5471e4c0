/*
 * Writes the notes of a whole song from a SongPlan. Two motifs are drawn from the seeded generator
 * first; then the form is walked in order, and each section adds its accompaniment, bass and drums
 * bar by bar, followed by its melody over the same chords. Everything lands in one ScoreBuilder,
 * at positions counted in beats from the start of the song with four to a bar. Bars must be
 * written in order, because the chord voicings carry over from one bar to the next, across section
 * borders too.
 */
#include "content/assets/music/arrange.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace fl::assets {

namespace {

struct Step {
  double at, length;  // beats within a two-bar unit
};

// Motifs keep pointers to these rows, so the table must not change once built. Positions stay
// below 8, as Unit takes the bar within the pair from at / 4.
const std::vector<std::vector<Step>>& Rhythms() {
  // Never destroyed: the sound thread may still be making a sound while the program's statics go.
  static const auto& kRhythms = *new std::vector<std::vector<Step>>{
      {{0, 1}, {1, 0.5}, {1.5, 0.5}, {2, 1.5}, {4, 1}, {5, 1}, {6, 2}},
      {{0, 0.5}, {0.5, 0.5}, {1, 1}, {2, 0.5}, {2.5, 1.5}, {4, 0.5}, {4.5, 0.5}, {5, 1}, {6, 1.5}},
      {{0.5, 0.5}, {1, 0.5}, {1.5, 1}, {3, 1}, {4.5, 0.5}, {5, 0.5}, {5.5, 0.5}, {6, 2}},
      {{0, 1.5}, {1.5, 0.5}, {2, 2}, {4, 1.5}, {5.5, 0.5}, {6, 2}},
      {{0, 0.75}, {0.75, 0.75}, {1.5, 0.5}, {2, 1}, {3, 1}, {4, 0.75}, {4.75, 0.75}, {5.5, 0.5}, {6, 2}},
      {{0, 0.5},
       {0.5, 0.25},
       {0.75, 0.75},
       {1.5, 0.5},
       {2, 0.5},
       {2.5, 0.5},
       {3, 1},
       {4, 0.5},
       {4.5, 0.5},
       {5, 0.5},
       {5.5, 0.5},
       {6, 1},
       {7, 1}},
      {{0, 3}, {3, 1}, {4, 2}, {6, 2}},
  };
  return kRhythms;
}

// The last note falls on the downbeat of the second bar and is held for 3.5 of its 4 beats, which
// leaves a breath before the next phrase.
const std::vector<Step> kCadence = {{0, 1}, {1, 0.5}, {1.5, 0.5}, {2, 2}, {4, 3.5}};
// Read with the same index as kCadence, so both lists must keep the same length. A closing tone of
// degree 7 is reached as 10, 9, 8, 8, 7.
constexpr int kCadenceSteps[] = {3, 2, 1, 1, 0};  // degrees above the closing chord tone

// A tune kept as movement, not pitch: steps holds one entry per rhythm note, in scale degrees from
// the note before. Unit can thus replay it from another anchor or over other chords.
struct Motif {
  const std::vector<Step>* rhythm;
  std::vector<int> steps;
};

bool IsLegato(Voice v) {
  return v == Voice::Strings || v == Voice::Flute || v == Voice::Lead || v == Voice::Organ || v == Voice::Pad;
}

float DrumLevel(Voice v) {
  switch (v) {
    case Voice::Kick: return 0.85f;
    case Voice::Snare: return 0.5f;
    case Voice::Clap: return 0.45f;
    case Voice::HatClosed: return 0.2f;
    case Voice::HatOpen: return 0.22f;
    case Voice::Shaker: return 0.24f;
    case Voice::Rim: return 0.32f;
    default: return 0.3f;
  }
}

class Arranger {
 public:
  // The seed is altered for rng_ so that motif choices do not start from the same seed as the one
  // given to b_.
  Arranger(const SongPlan& p, int rate)
      : plan_(p), key_(p.tonic, p.mode), b_(rate, p.bpm, p.seed), rng_(Mix64(p.seed ^ 0x5eedull)) {
    b_.SetSwing(p.swing);
    // Both motifs draw from rng_ in turn, so swapping these two lines or adding a draw before them
    // changes the tunes a seed gives.
    verse_ = MakeMotif(p.verseRhythm);
    chorus_ = MakeMotif(p.chorusRhythm);
    lowDeg_ = key_.DegreeAtOrAbove(p.leadLow);
    // The melody's top is one degree below the one found for leadHigh. Clamp needs it to be no
    // lower than lowDeg_.
    highDeg_ = key_.DegreeAtOrAbove(p.leadHigh) - 1;
  }

  Score Run(bool loop) {
    double beat = 0;
    for (size_t i = 0; i < plan_.form.size(); ++i) {
      // When looping, the last section leads back into the first, so its fill and final bass
      // approach fit the repeat. 'E' matches no section letter: it brings no fill and counts as
      // verse chords.
      const char next = i + 1 < plan_.form.size() ? plan_.form[i + 1].kind : (loop ? plan_.form[0].kind : 'E');
      WriteSection(plan_.form[i], beat, next);
      beat += plan_.form[i].bars * 4.0;
    }
    if (!loop) Ending(beat);
    // The four extra beats are the closing bar written by Ending; a loop must end exactly on the
    // beat where it starts again.
    return b_.Finish(loop ? beat : beat + 4.0, loop, 2.5, 6.0);
  }

 private:
  Motif MakeMotif(int rhythm) {
    // Numbers past the end of the table wrap round: with seven rows, 9 picks row 2.
    Motif m{&Rhythms()[static_cast<size_t>(rhythm) % Rhythms().size()], {}};
    int last = 0;
    for (size_t i = 0; i < m.rhythm->size(); ++i) {
      if (i == 0) {
        m.steps.push_back(0);
        continue;
      }
      int s;
      if (std::abs(last) >= 3) {
        s = last > 0 ? -1 : 1;  // a leap is answered by a step back
      } else {
        // Six of the twelve entries move by a single degree, which keeps the line mostly stepwise.
        // The bound passed to Int below must change along with the length of this list.
        constexpr int kChoices[] = {-2, -1, -1, -1, 0, 1, 1, 1, 2, 2, 3, -3};
        s = kChoices[rng_.Int(0, 12)];
      }
      m.steps.push_back(s);
      last = s;
    }
    return m;
  }

  // Only choruses use their own progression; the other sections share the verse's. A progression
  // shorter than the section repeats, and neither may be empty because of the modulo.
  int ChordAt(char kind, int bar) const {
    const std::vector<int>& prog = (kind == 'C') ? plan_.chorus : plan_.verse;
    return prog[static_cast<size_t>(bar) % prog.size()];
  }

  // Chord tones of root between low and high, moving as little as possible from prev.
  std::vector<int> Voicing(int root, int low, int high, std::vector<int>& prev) const {
    std::vector<int> classes;
    for (const int d : key_.Chord(root, plan_.sevenths)) classes.push_back(key_.Pitch(d));
    std::vector<int> best;
    int bestCost = 1 << 30;
    // Tries each chord tone as the lowest note, placed within the octave from low, and stacks the
    // others closely above it. For 60, 64, 67 with low 50 the candidates are 60 64 67, 52 55 60
    // and 55 60 64.
    for (size_t inv = 0; inv < classes.size(); ++inv) {
      std::vector<int> v;
      int p = classes[inv];
      while (p < low) p += 12;
      while (p >= low + 12) p -= 12;
      v.push_back(p);
      for (size_t k = 1; k < classes.size(); ++k) {
        int q = classes[(inv + k) % classes.size()];
        while (q <= v.back()) q += 12;
        while (q - 12 > v.back()) q -= 12;
        v.push_back(q);
      }
      if (v.back() > high) continue;
      int cost = 0;
      // Without a previous chord of the same size, the cost is the height above low, so the lowest
      // inversion wins. In the example above the costs are 41, 17 and 29, which picks 52 55 60.
      for (size_t k = 0; k < v.size(); ++k) cost += prev.size() == v.size() ? std::abs(v[k] - prev[k]) : v[k] - low;
      if (cost < bestCost) bestCost = cost, best = v;
    }
    // If no inversion fits under high, each tone is put in the octave from low. The double modulo
    // keeps the offset positive for tones below low: 48 with low 50 gives 60.
    if (best.empty()) {
      for (const int c : classes) best.push_back(low + ((c - low) % 12 + 12) % 12);
      std::sort(best.begin(), best.end());
    }
    prev = best;
    return best;
  }

  void Accompany(Comp style, const Part& part, const std::vector<int>& v, double beat, float level) {
    if (part.gain <= 0) return;
    // Dividing by the root of the note count keeps a four-note chord about as loud as a triad. Arp
    // and Broken strike single notes, so they use the undivided gain.
    const float g = part.gain * level / std::sqrt(static_cast<float>(v.size()));
    auto chord = [&](double at, double len, float scale) {
      for (const int p : v) b_.Play(part.voice, at, len, p, g * scale, part.send);
    };
    switch (style) {
      case Comp::Pad: chord(beat, 4.0, 1.0f); break;
      case Comp::Arp: {
        constexpr int kOrder[] = {0, 1, 2, 3, 2, 1, 2, 3};
        std::vector<int> tones = v;
        // The added octave completes a triad to four tones. With sevenths it becomes a fifth tone,
        // which kOrder does not reach.
        tones.push_back(v[0] + 12);
        for (int i = 0; i < 8; ++i) {
          const int p = tones[static_cast<size_t>(kOrder[i]) % tones.size()];
          b_.Play(part.voice, beat + 0.5 * i, 0.75, p, part.gain * level * (i % 2 == 0 ? 1.0f : 0.8f), part.send);
        }
        break;
      }
      case Comp::Broken: {
        constexpr int kOrder[] = {0, 2, 1, 2, 0, 2, 1, 2};
        for (int i = 0; i < 8; ++i) {
          const int p = v[static_cast<size_t>(kOrder[i]) % v.size()];
          b_.Play(part.voice, beat + 0.5 * i, 0.9, p, part.gain * level * (i % 4 == 0 ? 1.0f : 0.75f), part.send);
        }
        break;
      }
      case Comp::Stabs: {
        const std::string_view r = plan_.stabs;
        for (size_t s = 0; s < 16 && s < r.size(); ++s) {
          if (r[s] == '.') continue;
          // A stab lasts until the next hit or the end of the pattern, at most one beat, less a
          // tenth for a gap: a hit followed by one rest sounds for 0.45 beats.
          size_t next = s + 1;
          while (next < 16 && next < r.size() && r[next] == '.') ++next;
          const double len = std::min(1.0, (next - s) * 0.25) * 0.9;
          chord(beat + s * 0.25, len, r[s] == 'o' ? 0.6f : 1.0f);
        }
        break;
      }
      case Comp::Strum: {
        // Fourteen milliseconds between strings, converted to beats so that the strum keeps its
        // speed at any tempo; at 100 bpm it is about 0.023 beats.
        const double stagger = 0.014 * plan_.bpm / 60.0;
        for (const double at : {0.0, 1.5, 2.0, 3.0}) {
          const bool down = at == 0.0 || at == 2.0;
          for (size_t k = 0; k < v.size(); ++k) {
            // The voicing is sorted upwards, so down strokes run from low to high and up strokes
            // back.
            const size_t idx = down ? k : v.size() - 1 - k;
            b_.Play(part.voice, beat + at + stagger * k, at == 0.0 ? 1.5 : 0.9, v[idx], g * (down ? 1.0f : 0.65f),
                    part.send);
          }
        }
        break;
      }
      case Comp::Offbeat:
        for (int i = 0; i < 4; ++i) chord(beat + i + 0.5, 0.3, 1.0f);
        break;
      case Comp::Skank:
        for (const double at : {1.0, 3.0}) chord(beat + at, 0.35, 1.0f);
        break;
    }
  }

  int BassPitch(int degree) const {
    int p = key_.Pitch(degree);
    // Folds any degree into one octave of bass: for tonic 60, pitches 33 to 44. A chord's fifth
    // can therefore come out below its root, which is why Bassline lifts chord tones with above.
    const int low = plan_.tonic - 27;
    while (p < low) p += 12;
    while (p >= low + 12) p -= 12;
    return p;
  }

  void Bassline(BassLine style, int root, int nextRoot, double beat, float level) {
    const Part& part = plan_.bassPart;
    if (part.gain <= 0) return;
    const int r = BassPitch(root);
    // A chord tone of the bar at or above its root.
    const auto above = [&](int degrees) {
      // With tonic 60 in major, root degree 4 folds to 43 and its fifth to 38, which is then
      // raised to 50.
      const int p = BassPitch(root + degrees);
      return p < r ? p + 12 : p;
    };
    const int fifth = above(4);
    const float g = part.gain * level;
    auto play = [&](double at, double len, int p, float scale) {
      b_.Play(part.voice, beat + at, len, p, g * scale, part.send);
    };
    switch (style) {
      case BassLine::Roots:
        play(0, 1.9, r, 1.0f);
        // A repeated chord moves to its fifth halfway through, so the bass does not stand still.
        play(2, 1.9, root == nextRoot ? fifth : r, 0.85f);
        break;
      case BassLine::Pulse:
        for (int i = 0; i < 8; ++i) play(0.5 * i, 0.42, i >= 6 ? r + 12 : r, i % 2 == 0 ? 1.0f : 0.75f);
        break;
      case BassLine::Bounce:
        play(0, 0.9, r, 1.0f);
        play(1.5, 0.4, r + 12, 0.6f);
        play(2, 0.9, r, 0.9f);
        play(3, 0.4, fifth, 0.7f);
        play(3.5, 0.4, r + 12, 0.6f);
        break;
      case BassLine::Walk: {
        const int third = above(2);
        int target = BassPitch(nextRoot);
        // Approaches a distant root from below: from 33 to 43 the target becomes 31, and the bar
        // ends on 30, a semitone under it.
        if (target - r > 6) target -= 12;
        play(0, 0.95, r, 1.0f);
        play(1, 0.95, third, 0.8f);
        play(2, 0.95, fifth, 0.85f);
        play(3, 0.95, target - 1, 0.75f);
        break;
      }
      case BassLine::Synco: {
        constexpr double kAt[] = {0, 0.75, 1.5, 2.5, 3.25};
        // Semitones above the root, paired with kAt by index. The 7 is a fixed interval, not taken
        // from the key as fifth is.
        constexpr int kUp[] = {0, 0, 12, 0, 7};
        for (int i = 0; i < 5; ++i) play(kAt[i], 0.6, r + kUp[i], i == 0 ? 1.0f : 0.75f);
        break;
      }
      case BassLine::Bossa:
        play(0, 1.4, r, 1.0f);
        play(1.5, 0.45, fifth, 0.7f);
        play(2, 1.4, fifth, 0.85f);
        play(3.5, 0.45, r, 0.7f);
        break;
      case BassLine::Octave:
        for (int i = 0; i < 8; ++i) play(0.5 * i, 0.4, i % 2 == 0 ? r : r + 12, i % 2 == 0 ? 1.0f : 0.8f);
        break;
      case BassLine::Dub:
        play(0, 1.3, r, 1.0f);
        play(1.5, 0.4, r, 0.7f);
        play(2.5, 0.4, above(2), 0.75f);
        play(3, 0.9, fifth, 0.85f);
        break;
    }
  }

  // Plays steps fromStep up to but not including toStep. Steps beyond the end of the string are
  // rests, so an empty pattern is silent.
  void Pattern(std::string_view steps, Voice v, double beat, float level, int fromStep = 0, int toStep = 16) {
    for (int s = fromStep; s < toStep && static_cast<size_t>(s) < steps.size(); ++s) {
      if (steps[s] == '.') continue;
      b_.Hit(v, beat + s * 0.25, DrumLevel(v) * plan_.drums.gain * level * (steps[s] == 'o' ? 0.55f : 1.0f));
    }
  }

  void Drums(char kind, int bar, int bars, double beat, bool fill) {
    const DrumKit& k = plan_.drums;
    // The outro loses its drums for the last two bars. Intro and break never count as full: they
    // get hats at most, the intro from its halfway bar.
    const bool full = kind == 'V' || kind == 'C' || kind == 'L' || (kind == 'O' && bar < bars - 2);
    if (kind == 'I' && bar >= bars / 2) Pattern(k.hat, k.hatVoice, beat, 0.7f);
    if (kind == 'B') Pattern(k.hat, k.hatVoice, beat, 0.5f);
    if (!full) return;
    Pattern(k.kick, Voice::Kick, beat, 1.0f);
    // A fill takes over the last beat, so the snare pattern stops at step 12 to avoid doubled
    // hits. The four fill hits rise from 0.45 to 0.81 of the snare's level.
    Pattern(k.snare, k.snareVoice, beat, 1.0f, 0, fill ? 12 : 16);
    Pattern(k.hat, k.hatVoice, beat, 1.0f);
    if (kind == 'C' || kind == 'L') Pattern(k.extra, k.extraVoice, beat, 1.0f);
    if (fill) {
      for (int s = 12; s < 16; ++s)
        b_.Hit(k.snareVoice, beat + s * 0.25, DrumLevel(k.snareVoice) * k.gain * (0.45f + 0.12f * (s - 12)));
    }
    if (bar == 0 && (kind == 'C' || kind == 'L')) b_.Hit(Voice::HatOpen, beat, 0.4f * k.gain, 0.2f);
  }

  int Clamp(int d) const { return std::clamp(d, lowDeg_, highDeg_); }
  // A melody that runs into the edge of its range turns back rather than repeating the edge note.
  int Fold(int d) const {
    // Mirrors the degree at the edge: with a top of 14, 16 becomes 12. The final Clamp covers
    // ranges so narrow that the mirrored note overshoots the other end.
    if (d > highDeg_) d = 2 * highDeg_ - d;
    if (d < lowDeg_) d = 2 * lowDeg_ - d;
    return Clamp(d);
  }

  // The chord tone nearest d, searching first in the direction the melody is moving.
  int Snap(int d, int root, int direction) const {
    for (int r = 0; r < 4; ++r) {
      // Distance zero comes first, so a note already in the chord stays put. On a tie the
      // direction decides: between chord degrees 0 and 2, degree 1 goes to 2 when rising and to 0
      // when falling.
      for (const int s : {direction >= 0 ? r : -r, direction >= 0 ? -r : r}) {
        const int c = d + s;
        if (c >= lowDeg_ && c <= highDeg_ && key_.InChord(c, root, plan_.sevenths)) return c;
      }
    }
    return Clamp(d);
  }

  void Sing(double at, double length, int degree, float level) {
    const Part& lead = plan_.lead;
    const double gate = length * (IsLegato(lead.voice) ? 0.97 : 0.88);
    const int midi = key_.Pitch(degree);
    b_.Play(lead.voice, at, gate, midi, lead.gain * level, lead.send);
    // The echo follows three quarters of a beat later at 28% of the level, with more send than the
    // note itself.
    if (plan_.echo) b_.Play(lead.voice, at + 0.75, gate, midi, lead.gain * level * 0.28f, lead.send * 1.6f);
  }

  // One two-bar unit of melody over the chords of bars firstBar and firstBar + 1.
  void Unit(const Motif& m, bool vary, int anchor, char kind, int firstBar, double beat, float level) {
    int d = anchor;
    for (size_t i = 0; i < m.rhythm->size(); ++i) {
      const Step st = (*m.rhythm)[i];
      int step = m.steps[i];
      // Turning the last step round gives the phrase a different ending without a new motif.
      if (vary && i + 1 == m.rhythm->size()) step = -step;
      d = Fold(d + step);
      const double inBar = std::fmod(st.at, 4.0);
      // Strong notes are the first, those on beats one and three, and those of a beat or longer.
      // They are pulled onto the chord, while the rest may pass through other scale degrees.
      const bool strong = i == 0 || inBar == 0.0 || inBar == 2.0 || st.length >= 1.0;
      const int root = ChordAt(kind, firstBar + static_cast<int>(st.at / 4.0));
      // The snapped degree is kept in d, so the following steps continue from the note really
      // sung.
      if (strong) d = Snap(d, root, step);
      Sing(beat + st.at, st.length, d, level * (strong ? 1.0f : 0.85f));
    }
  }

  void Cadence(int anchor, char kind, int firstBar, double beat, float level) {
    // The closing note sounds in the second bar, so the target is fitted to that bar's chord.
    const int root = ChordAt(kind, firstBar + 1);
    const int target = Snap(anchor - 1, root, -1);
    for (size_t i = 0; i < kCadence.size(); ++i) {
      Sing(beat + kCadence[i].at, kCadence[i].length, Clamp(target + kCadenceSteps[i]), level);
    }
  }

  void Melody(const Motif& m, int anchor, char kind, int bars, double beat, float level) {
    for (int unit = 0; unit * 2 < bars; ++unit) {
      const int firstBar = unit * 2;
      const double at = beat + firstBar * 4.0;
      const int pos = unit % 4;
      // Eight bars make a phrase of four units: motif, motif two degrees higher, motif with a
      // changed ending, cadence. Sections of up to four bars close on their second unit instead.
      const bool closing = (bars <= 4 && pos == 1) || pos == 3;
      if (closing) {
        Cadence(anchor, kind, firstBar, at, level);
      } else {
        Unit(m, pos == 2, anchor + (pos == 1 ? 2 : 0), kind, firstBar, at, level);
      }
    }
  }

  void WriteSection(const Section& s, double beat, char next) {
    const int mid = (lowDeg_ + highDeg_) / 2;
    const int compLow = plan_.tonic - 10, compHigh = plan_.tonic + 9;
    for (int bar = 0; bar < s.bars; ++bar) {
      const double at = beat + bar * 4.0;
      const int root = ChordAt(s.kind, bar);
      // The last bar looks ahead to the first chord of the next section, which Walk leads into and
      // Roots compares with its own.
      const int nextRoot = bar + 1 < s.bars ? ChordAt(s.kind, bar + 1) : ChordAt(next == 'C' ? 'C' : 'V', 0);
      const std::vector<int> v = Voicing(root, compLow, compHigh, compPrev_);
      Accompany(plan_.comp, plan_.compPart, v, at, s.kind == 'I' ? 0.85f : 1.0f);
      if (s.kind == 'C' || s.kind == 'B' || s.kind == 'L') {
        // The lift layer sits higher than the main chords and has its own history, so neither
        // layer's voicing disturbs the other's.
        const std::vector<int> lift = Voicing(root, plan_.tonic - 3, plan_.tonic + 13, liftPrev_);
        Accompany(plan_.lift, plan_.liftPart, lift, at, s.kind == 'B' ? 0.8f : 1.0f);
      }
      if (s.kind != 'I')
        Bassline(s.kind == 'B' ? BassLine::Roots : plan_.bass, root, nextRoot, at, s.kind == 'B' ? 0.75f : 1.0f);
      // A form of one looped L section has itself as next, so its last bar also gets a fill.
      const bool fill = bar == s.bars - 1 && (next == 'C' || next == 'L') && s.kind != 'I';
      Drums(s.kind, bar, s.bars, at, fill);
    }
    if (plan_.lead.gain <= 0) return;
    switch (s.kind) {
      case 'V': Melody(verse_, mid - 1, 'V', s.bars, beat, 1.0f); break;
      case 'C': Melody(chorus_, mid, 'C', s.bars, beat, 1.05f); break;
      case 'B': Melody(verse_, mid - 3, 'B', s.bars, beat, 0.75f); break;
      case 'L':
        // Melody counts bars from zero in each block, while the accompaniment counts from the
        // section's start. Both stay on the same chords when the length of the verse progression
        // divides eight.
        for (int part = 0; part * 8 < s.bars; ++part) {
          const bool second = part % 2 == 1;
          Melody(second ? chorus_ : verse_, second ? mid : mid - 1, 'V', std::min(8, s.bars - part * 8),
                 beat + part * 32.0, 1.0f);
        }
        break;
      default: break;
    }
  }

  // A held tonic chord to close the song, rung into the fade.
  void Ending(double beat) {
    // Continues from the last bar's voicing, so the final chord is reached with little movement.
    std::vector<int> v = Voicing(0, plan_.tonic - 10, plan_.tonic + 9, compPrev_);
    Accompany(Comp::Pad, plan_.compPart, v, beat, 1.0f);
    if (plan_.bassPart.gain > 0)
      b_.Play(plan_.bassPart.voice, beat, 3.5, BassPitch(0), plan_.bassPart.gain, plan_.bassPart.send);
    if (plan_.lead.gain > 0) Sing(beat, 3.5, Snap((lowDeg_ + highDeg_) / 2, 0, -1), 0.9f);
    b_.Hit(Voice::Kick, beat, DrumLevel(Voice::Kick) * plan_.drums.gain);
    b_.Hit(Voice::HatOpen, beat, 0.35f * plan_.drums.gain, 0.25f);
  }

  // Held by reference: the plan must outlive the Arranger, which Arrange ensures by finishing the
  // score within a single call.
  const SongPlan& plan_;
  Key key_;
  ScoreBuilder b_;
  Rng rng_;
  Motif verse_, chorus_;
  int lowDeg_ = 0, highDeg_ = 0;
  // Empty until the first chord of their layer, which makes that chord take the lowest inversion.
  std::vector<int> compPrev_, liftPrev_;
};

}  // namespace

Score Arrange(const SongPlan& plan, int rate, bool loop) { return Arranger(plan, rate).Run(loop); }

}  // namespace fl::assets
