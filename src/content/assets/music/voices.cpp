/*
 * Turns a note into samples by mixing wavetables, modulating the phase of a sine, or shaping
 * decaying sines and hashed noise. RenderVoice picks the recipe for the voice, and SoundingSpan
 * gives the note's length from the same ShapeOf settings that drive the envelopes. Oscillators and
 * noise depend only on the sample index, whereas EnvelopeRun and Decay carry a running level. Each
 * loop must therefore call Next exactly once per sample, or the level drifts away from the index
 * and separately rendered stretches no longer join.
 */
#include "content/assets/music/voices.h"

#include <algorithm>
#include <cmath>

#include "content/assets/music/wavetable.h"
#include "content/assets/random.h"

namespace fl::assets {

namespace {

struct EnvelopeShape {
  float attack, decay, sustain, release;  // seconds, except sustain (a level)
  float fixedSpan = 0;                    // drums: seconds sounded whatever the gate
};

// A decay of 0 goes with a sustain of 1 and means the level holds until release. Of the voices
// with a fixedSpan, only Shaker feeds its shape to EnvelopeRun; the other drums shape their level
// themselves and need just the span.
EnvelopeShape ShapeOf(Voice v) {
  switch (v) {
    case Voice::EPiano: return {0.003f, 0.9f, 0.12f, 0.12f};
    case Voice::Pluck: return {0.0015f, 0.55f, 0.0f, 0.08f};
    case Voice::Pad: return {0.45f, 0, 1.0f, 0.55f};
    case Voice::Bass: return {0.004f, 0.5f, 0.45f, 0.05f};
    case Voice::SynthBass: return {0.003f, 0.3f, 0.6f, 0.04f};
    case Voice::Bell: return {0.001f, 1.1f, 0.0f, 0.3f};
    case Voice::Marimba: return {0.001f, 0.35f, 0.0f, 0.05f};
    case Voice::Organ: return {0.008f, 0, 1.0f, 0.05f};
    case Voice::Lead: return {0.015f, 1.5f, 0.7f, 0.08f};
    case Voice::Strings: return {0.14f, 0, 1.0f, 0.3f};
    case Voice::Flute: return {0.05f, 0.6f, 0.85f, 0.09f};
    case Voice::Kick: return {0.0005f, 0, 1, 0, 0.5f};
    case Voice::Snare: return {0.0005f, 0, 1, 0, 0.45f};
    case Voice::HatClosed: return {0.0005f, 0, 1, 0, 0.12f};
    case Voice::HatOpen: return {0.0005f, 0, 1, 0, 0.6f};
    case Voice::Clap: return {0.0005f, 0, 1, 0, 0.4f};
    case Voice::Shaker: return {0.012f, 0, 1, 0, 0.22f};
    case Voice::Rim: return {0.0005f, 0, 1, 0, 0.12f};
    case Voice::Chip: return {0.001f, 0.2f, 0.6f, 0.02f};
  }
  return {};
}

constexpr float kReleaseFloor = 0.0067379470f;  // e^-5: the release reaches exactly zero here
constexpr float kReleaseSpans = 5.0f;

// Level of a held note: smooth attack, decay towards sustain, release after the gate.
class EnvelopeRun {
 public:
  // Puts the decay and release levels where they would stand had every sample up to `from` been
  // played. The attack lasts at least one sample, so Next never divides by zero. Decay time counts
  // from the note's start, not from the end of the attack.
  EnvelopeRun(const EnvelopeShape& s, int rate, int64_t gate, int64_t from)
      : n_(from), gate_(gate), attack_(std::max(1.0f, s.attack * rate)), sustain_(s.sustain) {
    if (s.decay > 0) {
      decay_ = std::exp(-static_cast<float>(from) / (s.decay * rate));
      decayStep_ = std::exp(-1.0f / (s.decay * rate));
    }
    if (s.release > 0) releaseStep_ = std::exp(-1.0f / (s.release * rate));
    if (from > gate) release_ = std::exp(-static_cast<float>(from - gate) / (s.release * rate));
  }
  float Next() {
    float a = 1;
    if (n_ < attack_) {
      a = static_cast<float>(n_) / attack_;
      // Smoothstep flattens both ends of the ramp, so the level has no corner where the attack
      // begins or ends: a quarter of the way in gives 0.156, halfway gives 0.5.
      a = a * a * (3 - 2 * a);
    }
    const float d = sustain_ + (1 - sustain_) * decay_;
    decay_ *= decayStep_;
    float r = 1;
    if (n_ >= gate_) {
      // An exponential never reaches zero, so the floor is subtracted and the rest rescaled: the
      // factor is 1 at the gate and 0 after kReleaseSpans time constants. The max keeps it at zero
      // past that point instead of turning negative.
      r = std::max(0.0f, (release_ - kReleaseFloor) / (1 - kReleaseFloor));
      release_ *= releaseStep_;
    }
    ++n_;
    return a * d * r;
  }

 private:
  int64_t n_, gate_;
  float attack_, sustain_;
  float decay_ = 1, decayStep_ = 1;
  float release_ = 1, releaseStep_ = 1;
};

// Decays from 1 with the given time constant, from sample `from` on.
class Decay {
 public:
  // `seconds` is the time to fall to 1/e, about 0.37, and must be above zero. With 0.03 s at 48000
  // Hz, a stretch starting at sample 1440 opens at 0.37.
  Decay(float seconds, int rate, int64_t from)
      : level_(std::exp(-static_cast<float>(from) / (seconds * rate))), step_(std::exp(-1.0f / (seconds * rate))) {}
  float Next() {
    const float v = level_;
    level_ *= step_;
    return v;
  }

 private:
  float level_, step_;
};

// A slow vibrato that fades in over the first half second, as a phase offset in turns.
class Vibrato {
 public:
  // Swinging the pitch by depth * freq as a sine adds up to a phase of depth * freq / (2 pi hz) *
  // (1 - cos), hence this scale. For 440 Hz with depth 0.004 at 5.4 Hz it is about 0.052 turns.
  Vibrato(double hz, double depth, double freq, int rate)
      : step_(PhaseStep(hz / rate)),
        scale_(static_cast<float>(depth * freq / (2.0 * 3.14159265358979 * hz))),
        rampPerSample_(1.0f / (0.5f * rate)) {}
  // Unlike the envelopes this keeps no state, so it may be called for any n. The offset is zero at
  // n = 0 and never negative.
  float Turns(int64_t n, const float* sine) const {
    const float ramp = std::min(1.0f, static_cast<float>(n) * rampPerSample_);
    const float c = Lookup(sine, PhaseAt(step_, n) + 0x40000000u);  // cosine
    return ramp * scale_ * (1.0f - c);
  }

 private:
  Phase32 step_;
  float scale_;
  float rampPerSample_;
};

// A sine whose phase is pushed by a second sine at `ratio` times its frequency. The push starts at
// index0 + indexFloor and sinks to indexFloor, so the tone starts rich in overtones and grows
// purer.
void Fm(const Note& n, int rate, int64_t from, int64_t count, float* out, double ratio, float index0, float indexFloor,
        float indexDecay) {
  const float* sine = Wavetables::Get().Sine();
  const Phase32 carrier = PhaseStep(n.freq / rate);
  const Phase32 modulator = PhaseStep(n.freq * ratio / rate);
  EnvelopeRun env(ShapeOf(n.voice), rate, n.gate, from);
  Decay index(indexDecay, rate, from);
  // High notes get a gentler index, so their sidebands stay below the Nyquist limit.
  const float room = std::clamp(static_cast<float>(0.12 * rate / (ratio * n.freq)), 0.3f, 1.0f);
  for (int64_t i = 0; i < count; ++i) {
    const int64_t k = from + i;
    const float mod = Lookup(sine, PhaseAt(modulator, k));
    const float idx = room * (indexFloor + index0 * index.Next());
    // The index is in radians, and 0.159155 = 1 / (2 pi) turns it into turns. Negative offsets are
    // fine, since phases wrap modulo one turn.
    out[i] = env.Next() * Lookup(sine, PhaseAt(carrier, k) + PhaseOffset(idx * mod * 0.159155f));
  }
}

// Fm must run first, because it overwrites `out` and the tine is added on top. The tine is left
// out once seven times the pitch reaches 0.45 of the sample rate, about 2835 Hz at 44100, where it
// would come too close to the Nyquist limit.
void EPiano(const Note& n, int rate, int64_t from, int64_t count, float* out) {
  Fm(n, rate, from, count, out, 1.0, 1.5f, 0.2f, 0.35f);
  if (7.0 * n.freq / rate >= 0.45) return;
  const Phase32 tine = PhaseStep(7.0 * n.freq / rate);
  const float* sine = Wavetables::Get().Sine();
  Decay d(0.03f, rate, from);
  for (int64_t i = 0; i < count; ++i) out[i] += 0.12f * d.Next() * Lookup(sine, PhaseAt(tine, from + i));
}

void Bell(const Note& n, int rate, int64_t from, int64_t count, float* out) {
  Fm(n, rate, from, count, out, 3.5, 1.3f, 0.05f, 0.45f);
}

// Bright at the strike, mellowing as it rings: a crossfade between two tables.
void Mellowing(const Note& n, int rate, int64_t from, int64_t count, float* out, Table bright, Table dark,
               float mellowSeconds, float floor) {
  const auto& tables = Wavetables::Get();
  const float* b = tables.For(bright, n.freq, rate);
  const float* m = tables.For(dark, n.freq, rate);
  const Phase32 step = PhaseStep(n.freq / rate);
  EnvelopeRun env(ShapeOf(n.voice), rate, n.gate, from);
  Decay shine(mellowSeconds, rate, from);
  for (int64_t i = 0; i < count; ++i) {
    const Phase32 p = PhaseAt(step, from + i);
    // The bright table's share falls from 1 to `floor`. For Pluck, with floor 0.1, it is 0.1 + 0.9
    // * 0.37 = 0.43 after 0.12 s. Both tables are read at the same phase, so the pitch stays put
    // during the fade.
    const float s = floor + (1 - floor) * shine.Next();
    out[i] = env.Next() * (s * Lookup(b, p) + (1 - s) * Lookup(m, p));
  }
}

void Marimba(const Note& n, int rate, int64_t from, int64_t count, float* out) {
  const float* sine = Wavetables::Get().Sine();
  // The upper partial is silenced when it would pass 0.45 of the sample rate, above about 5050 Hz
  // at 44100.
  const bool bright = 3.93 * n.freq / rate < 0.45;
  const Phase32 step = PhaseStep(n.freq / rate);
  const Phase32 upper = PhaseStep(3.93 * n.freq / rate);
  EnvelopeRun env(ShapeOf(n.voice), rate, n.gate, from);
  Decay knock(0.035f, rate, from);
  for (int64_t i = 0; i < count; ++i) {
    const int64_t k = from + i;
    const float over = bright ? Lookup(sine, PhaseAt(upper, k)) : 0.0f;
    out[i] = env.Next() * (Lookup(sine, PhaseAt(step, k)) + 0.35f * knock.Next() * over);
  }
}

// Sustained voices with vibrato: a mix of two tables.
struct Wobble {
  double hz, depth;  // depth as a share of the frequency
};

// `mix` is the share of table b, which runs at a pitch raised by `detune`; the two then beat
// against each other at detune * freq. Pad at 440 Hz beats about twice a second. Both tables take
// the same vibrato offset.
void Sung(const Note& n, int rate, int64_t from, int64_t count, float* out, Table a, Table b, float mix, Wobble wobble,
          float detune) {
  const auto& tables = Wavetables::Get();
  const float* sine = tables.Sine();
  const float* ta = tables.For(a, n.freq, rate);
  const float* tb = tables.For(b, n.freq, rate);
  const Phase32 step = PhaseStep(n.freq / rate);
  const Phase32 step2 = PhaseStep(n.freq * (1.0 + detune) / rate);
  const Vibrato vib(wobble.hz, wobble.depth, n.freq, rate);
  EnvelopeRun env(ShapeOf(n.voice), rate, n.gate, from);
  for (int64_t i = 0; i < count; ++i) {
    const int64_t k = from + i;
    const Phase32 v = PhaseOffset(vib.Turns(k, sine));
    const float x = (1 - mix) * Lookup(ta, PhaseAt(step, k) + v) + mix * Lookup(tb, PhaseAt(step2, k) + v);
    out[i] = env.Next() * x;
  }
}

void Flute(const Note& n, int rate, int64_t from, int64_t count, float* out) {
  Sung(n, rate, from, count, out, Table::Sine, Table::Bass, 0.25f, {4.8, 0.0035}, 0.0f);
  Decay breath(0.08f, rate, from);
  for (int64_t i = 0; i < count; ++i) {
    const uint32_t k = static_cast<uint32_t>(from + i);
    // Averaging two neighbouring noise values softens the hiss. At sample 0, k - 1 wraps to the
    // largest uint32_t, which is well defined for unsigned values.
    const float noise = 0.5f * (HashNoise(n.seed, k) + HashNoise(n.seed, k - 1));
    // The breath follows the tone already in `out`, so Sung has to run first: a tone sample of 0.1
    // lets 0.6 of the noise through, and from 0.2 upwards all of it.
    out[i] += noise * (0.025f + 0.1f * breath.Next()) * std::min(1.0f, std::abs(out[i]) * 4 + 0.2f);
  }
}

void Pad(const Note& n, int rate, int64_t from, int64_t count, float* out) {
  Sung(n, rate, from, count, out, Table::Mellow, Table::Mellow, 0.5f, {0.35, 0.002}, 0.0045f);
}

void Kick(const Note& n, int rate, int64_t from, int64_t count, float* out) {
  const float* sine = Wavetables::Get().Sine();
  const Phase32 low = PhaseStep(46.0 / rate);
  const float sweepTurns = static_cast<float>(115.0 * 0.035);  // the glide's extra turns in all
  Decay sweep(0.035f, rate, from), body(0.2f, rate, from), click(0.004f, rate, from);
  for (int64_t i = 0; i < count; ++i) {
    const int64_t k = from + i;
    // The slope of this offset is an extra 115 Hz that dies away with a 35 ms time constant, so
    // the pitch glides from 161 Hz down to 46 Hz. Writing the glide as a phase keeps it computable
    // at any k.
    const float thump = Lookup(sine, PhaseAt(low, k) + PhaseOffset(sweepTurns * (1.0f - sweep.Next())));
    out[i] = body.Next() * thump + 0.25f * click.Next() * HashNoise(n.seed, static_cast<uint32_t>(k));
  }
}

// The difference of neighbouring noise values cancels slow movement and leaves the high
// frequencies.
float Hiss(uint32_t seed, int64_t k) {
  const uint32_t u = static_cast<uint32_t>(k);
  return 0.5f * (HashNoise(seed, u) - HashNoise(seed, u - 1));
}

void Snare(const Note& n, int rate, int64_t from, int64_t count, float* out) {
  const float* sine = Wavetables::Get().Sine();
  const Phase32 step = PhaseStep(185.0 / rate);
  Decay tone(0.055f, rate, from), rattle(0.11f, rate, from);
  for (int64_t i = 0; i < count; ++i) {
    const int64_t k = from + i;
    const uint32_t u = static_cast<uint32_t>(k);
    // Uneven weights keep some body: a steady value passes at 0.4 of its size, where Hiss would
    // cancel it entirely.
    const float noise = 0.7f * HashNoise(n.seed, u) - 0.3f * HashNoise(n.seed, u - 1);
    out[i] = 0.55f * tone.Next() * Lookup(sine, PhaseAt(step, k)) + 0.75f * rattle.Next() * noise;
  }
}

void Hat(const Note& n, int rate, int64_t from, int64_t count, float* out, float seconds) {
  Decay d(seconds, rate, from);
  for (int64_t i = 0; i < count; ++i) out[i] = d.Next() * Hiss(n.seed, from + i);
}

void Clap(const Note& n, int rate, int64_t from, int64_t count, float* out) {
  const int64_t gap = rate / 110;  // the three hands of a clap, 9 ms apart
  for (int64_t i = 0; i < count; ++i) {
    const int64_t k = from + i;
    // Bursts 0 to 2 die within milliseconds, and the clamp makes everything later one long tail.
    // At 44100 Hz the gap is 400 samples, so k = 1000 lies 200 samples into burst 2, and k = 5000
    // lies 3800 samples into the tail.
    const int64_t burst = std::min<int64_t>(k / gap, 3);
    const float t = static_cast<float>(k - burst * gap) / rate;
    const float level = burst < 3 ? std::exp(-t / 0.004f) : std::exp(-t / 0.075f);
    const uint32_t u = static_cast<uint32_t>(k);
    // Subtracting the value two samples back favours the band around a quarter of the sample rate
    // and thins out both the lows and the very highs.
    out[i] = level * 0.5f * (HashNoise(n.seed, u) - HashNoise(n.seed, u - 2));
  }
}

void Shaker(const Note& n, int rate, int64_t from, int64_t count, float* out) {
  // The gate is moved a second later, past the 0.22 s span. The release time is zero, so a stretch
  // starting after a short note's own gate would otherwise begin at level zero and stay silent.
  EnvelopeRun rise(ShapeOf(n.voice), rate, n.gate + rate, from);
  Decay d(0.045f, rate, from);
  for (int64_t i = 0; i < count; ++i) out[i] = rise.Next() * d.Next() * Hiss(n.seed, from + i);
}

void Rim(const Note& n, int rate, int64_t from, int64_t count, float* out) {
  const float* sine = Wavetables::Get().Sine();
  const Phase32 low = PhaseStep(820.0 / rate), high = PhaseStep(1710.0 / rate);
  Decay d(0.012f, rate, from), click(0.002f, rate, from);
  for (int64_t i = 0; i < count; ++i) {
    const int64_t k = from + i;
    const float tone = 0.6f * Lookup(sine, PhaseAt(low, k)) + 0.4f * Lookup(sine, PhaseAt(high, k));
    out[i] = d.Next() * tone + 0.4f * click.Next() * HashNoise(n.seed, static_cast<uint32_t>(k));
  }
}

// A quarter-wide pulse: a band-limited saw less the same saw a quarter turn on.
void Chip(const Note& n, int rate, int64_t from, int64_t count, float* out) {
  const float* saw = Wavetables::Get().For(Table::Saw, n.freq, rate);
  const Phase32 step = PhaseStep(n.freq / rate);
  EnvelopeRun env(ShapeOf(n.voice), rate, n.gate, from);
  for (int64_t i = 0; i < count; ++i) {
    const Phase32 p = PhaseAt(step, from + i);
    // The ramps of the two saws cancel and leave two flat levels, one lasting three quarters of
    // the turn and the other one quarter, that average to zero.
    out[i] = 0.7f * env.Next() * (Lookup(saw, p) - Lookup(saw, p + 0x40000000u));
  }
}

}  // namespace

// Drums ignore the gate. Otherwise the span runs to the sample where the release hits zero, and
// that sample is counted too: Bell at 48000 Hz with a gate of 24000 gives 24000 + 72000 + 1 =
// 96001.
int64_t SoundingSpan(const Note& n, int rate) {
  const EnvelopeShape s = ShapeOf(n.voice);
  if (s.fixedSpan > 0) return static_cast<int64_t>(s.fixedSpan * rate);
  return n.gate + static_cast<int64_t>(kReleaseSpans * s.release * rate) + 1;
}

// Overwrites `out` rather than mixing into it, so `out` needs room for `count` floats and no prior
// clearing.
void RenderVoice(const Note& n, int rate, int64_t from, int64_t count, float* out) {
  switch (n.voice) {
    case Voice::EPiano: return EPiano(n, rate, from, count, out);
    case Voice::Pluck: return Mellowing(n, rate, from, count, out, Table::Saw, Table::Sine, 0.12f, 0.1f);
    case Voice::Pad: return Pad(n, rate, from, count, out);
    case Voice::Bass: return Mellowing(n, rate, from, count, out, Table::Saw, Table::Bass, 0.05f, 0.0f);
    case Voice::SynthBass: return Mellowing(n, rate, from, count, out, Table::Saw, Table::Sine, 0.09f, 0.25f);
    case Voice::Bell: return Bell(n, rate, from, count, out);
    case Voice::Marimba: return Marimba(n, rate, from, count, out);
    case Voice::Organ: return Sung(n, rate, from, count, out, Table::Organ, Table::Organ, 0.0f, {6.2, 0.0015}, 0.0f);
    case Voice::Lead: return Sung(n, rate, from, count, out, Table::Square, Table::Sine, 0.45f, {5.4, 0.004}, 0.0f);
    case Voice::Strings: return Sung(n, rate, from, count, out, Table::Mellow, Table::Saw, 0.3f, {5.0, 0.0035}, 0.003f);
    case Voice::Flute: return Flute(n, rate, from, count, out);
    case Voice::Kick: return Kick(n, rate, from, count, out);
    case Voice::Snare: return Snare(n, rate, from, count, out);
    case Voice::HatClosed: return Hat(n, rate, from, count, out, 0.018f);
    case Voice::HatOpen: return Hat(n, rate, from, count, out, 0.16f);
    case Voice::Clap: return Clap(n, rate, from, count, out);
    case Voice::Shaker: return Shaker(n, rate, from, count, out);
    case Voice::Rim: return Rim(n, rate, from, count, out);
    case Voice::Chip: return Chip(n, rate, from, count, out);
  }
}

}  // namespace fl::assets
