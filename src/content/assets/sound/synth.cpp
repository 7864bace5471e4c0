/*
 * Builds sounds by adding layers to a buffer of float samples and turning the sum into 16-bit
 * mono. Each Add overload renders one kind of event into the stretch it covers, clipped to the
 * buffer, so events may overlap. Filter, Saturate and Tremolo work in place on whatever has been
 * mixed so far, which makes the order of calls part of the sound. A layer that needs its own
 * treatment is built in a separate Wave and joined with Mix. Finish comes last and sets the
 * overall level.
 */
#include "content/assets/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/assets/music/wavetable.h"
#include "content/assets/random.h"

namespace fl::assets {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Correction that rounds off a jump at phase 0 over one sample on either side, to reduce aliasing.
// It runs from 0 up to 1 just before the jump and from -1 back to 0 after it. At t = 0 it gives
// -1, which puts the square's 1 at 0, halfway across its edge.
float PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return static_cast<float>(t + t - t * t - 1.0);
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return static_cast<float>(t * t + t + t + 1.0);
  }
  return 0.0f;
}

// The phase is counted in turns and must be in [0, 1), because it is scaled by 2^32 to index the
// table.
float SineTurns(double phase) { return Lookup(Wavetables::Get().Sine(), static_cast<Phase32>(phase * 4294967296.0)); }

float Oscillate(Shape shape, double phase, double dt) {
  switch (shape) {
    case Shape::Sine: return SineTurns(phase);
    // Has no jumps, so it needs no correction. It starts at its peak of 1 and reaches -1 at phase
    // 0.5.
    case Shape::Triangle: return static_cast<float>(4.0 * std::abs(phase - 0.5) - 1.0);
    case Shape::Square: {
      // The square also falls at phase 0.5; shifting by half a turn brings that edge to 0, where
      // PolyBlep expects it.
      double other = phase + 0.5;
      if (other >= 1.0) other -= 1.0;
      return (phase < 0.5 ? 1.0f : -1.0f) + PolyBlep(phase, dt) - PolyBlep(other, dt);
    }
    case Shape::Saw: return static_cast<float>(2.0 * phase - 1.0) - PolyBlep(phase, dt);
  }
  return 0.0f;
}

// Level at sample n of a note of total samples: attack ramp, exponential decay, release ramp.
struct Envelope {
  float attack, decayPerSample, release;
  size_t total;
  // The caller keeps decayLevel, starting at 1, and calls this once per sample in order, since
  // each call advances the decay. n must stay below total.
  float At(size_t n, float& decayLevel) const {
    float level = decayLevel;
    decayLevel *= decayPerSample;
    if (n < attack) level *= static_cast<float>(n) / attack;
    const float left = static_cast<float>(total - n);
    if (left < release) level *= left / release;
    return level;
  }
};

// decay is the time in seconds to fall to 1/e, about 37%; zero or less means no decay. The ramps
// are at least one sample long, which avoids dividing by zero and makes each note start from
// silence.
Envelope MakeEnvelope(int rate, size_t total, float attack, float decay, float release) {
  const float perSample = decay > 0 ? std::exp(-1.0f / (decay * rate)) : 1.0f;
  return {std::max(1.0f, attack * rate), perSample, std::max(1.0f, release * rate), total};
}

class Biquad {
 public:
  // Only the coefficients change here. The past samples are kept, so the filter can be retuned in
  // the middle of a sound without restarting. The frequency is held below half the sample rate,
  // and q must be above zero.
  void Set(Band band, float freq, float q, int rate) {
    const float f = std::clamp(freq, 20.0f, 0.45f * rate);
    const double w0 = kTwoPi * f / rate;
    const double cs = std::cos(w0), alpha = std::sin(w0) / (2.0 * q);
    double b0 = 1, b1 = 0, b2 = 0;
    switch (band) {
      case Band::None: break;
      case Band::Low: b0 = (1 - cs) / 2, b1 = 1 - cs, b2 = (1 - cs) / 2; break;
      case Band::High: b0 = (1 + cs) / 2, b1 = -(1 + cs), b2 = (1 + cs) / 2; break;
      case Band::Pass: b0 = alpha, b1 = 0, b2 = -alpha; break;
    }
    const double a0 = 1 + alpha;
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0;
    a1_ = -2 * cs / a0, a2_ = (1 - alpha) / a0;
    if (band == Band::None) b0_ = 1, b1_ = b2_ = a1_ = a2_ = 0;
  }
  float Run(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return static_cast<float>(y);
  }

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

void FilterRange(std::vector<float>& x, size_t from, size_t to, int rate, Band band, float freq, float freqEnd,
                 float q) {
  if (band == Band::None || to <= from) return;
  const float end = freqEnd > 0 ? freqEnd : freq;
  // The cutoff moves by a constant ratio per sample, so a sweep from 500 to 2000 Hz passes 1000 Hz
  // at its midpoint. freq must be above zero.
  const double step = std::pow(static_cast<double>(end) / freq, 1.0 / static_cast<double>(to - from));
  double f = freq;
  Biquad bq;
  for (size_t i = from; i < to; ++i) {
    // Retuning costs a sine and a cosine, so it is done every 16 samples, which is fine enough for
    // a smooth sweep.
    if ((i - from) % 16 == 0) bq.Set(band, static_cast<float>(f), q, rate);
    x[i] = bq.Run(x[i]);
    f *= step;
  }
}

struct Span {
  size_t begin, count;
};
// The count is cut at the end of the buffer, and envelopes are built from it, so a note that is
// too long still gets its release instead of stopping dead.
Span SpanOf(const Wave& w, float at, float length) {
  const size_t begin = w.Index(at);
  const size_t end = std::min(w.Size(), w.Index(at + length));
  return {begin, end > begin ? end - begin : 0};
}

}  // namespace

Wave::Wave(float seconds, int rate)
    : rate_(rate), data_(static_cast<size_t>(std::max(0.0f, seconds) * rate + 0.5f), 0.0f) {}

size_t Wave::Index(float seconds) const { return static_cast<size_t>(std::max(0.0f, seconds) * rate_ + 0.5f); }

// Adds sample by sample without resampling, so both waves need the same rate. Whatever runs past
// the end of this one is dropped.
void Wave::Mix(const Wave& other, float atSeconds, float gain) {
  const size_t at = Index(atSeconds);
  for (size_t i = 0; i < other.Size() && at + i < data_.size(); ++i) data_[at + i] += other[i] * gain;
}

float MidiToHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

void Add(Wave& w, const Tone& t) {
  const Span s = SpanOf(w, t.at, t.length);
  if (s.count == 0) return;
  const Envelope env = MakeEnvelope(w.Rate(), s.count, t.attack, t.decay, t.release);
  // Equal ratios per sample make the glide even in pitch; freqEnd of zero or less keeps it flat.
  const double glide = t.freqEnd > 0 ? std::pow(static_cast<double>(t.freqEnd) / t.freq, 1.0 / s.count) : 1.0;
  const double vibStep = t.vibratoHz / w.Rate();
  const double vibDepth = t.vibratoSemitones * 0.0577623;  // semitones to a frequency ratio
  double f = t.freq, phase = 0, vib = 0;
  float level = 1;
  for (size_t n = 0; n < s.count; ++n) {
    const double inc = f * (1.0 + vibDepth * SineTurns(vib)) / w.Rate();
    w[s.begin + n] += t.amp * env.At(n, level) * Oscillate(t.shape, phase, inc);
    phase += inc;
    // One subtraction is enough only while the step stays below a whole turn, that is, while the
    // frequency is below the sample rate.
    if (phase >= 1.0) phase -= 1.0;
    vib += vibStep;
    if (vib >= 1.0) vib -= 1.0;
    f *= glide;
  }
}

void Add(Wave& w, const Noise& n) {
  const Span s = SpanOf(w, n.at, n.length);
  if (s.count == 0) return;
  std::vector<float> x(s.count);
  // Numbered from the start of the layer, so the same seed gives the same noise wherever the layer
  // is placed.
  for (size_t i = 0; i < s.count; ++i) x[i] = HashNoise(n.seed, static_cast<uint32_t>(i));
  // The envelope is applied after the filter, so the ramps are not smeared by the filter's
  // ringing.
  FilterRange(x, 0, s.count, w.Rate(), n.band, n.freq, n.freqEnd, n.q);
  const Envelope env = MakeEnvelope(w.Rate(), s.count, n.attack, n.decay, n.release);
  float level = 1;
  for (size_t i = 0; i < s.count; ++i) w[s.begin + i] += n.amp * env.At(i, level) * x[i];
}

void Add(Wave& w, const Strike& s) {
  const size_t begin = w.Index(s.at);
  // Also keeps the subtraction of begin from the size below from wrapping around.
  if (begin >= w.Size()) return;
  const float attack = 0.0006f * w.Rate();
  for (const Partial& p : s.partials) {
    const double inc = static_cast<double>(s.freq) * p.ratio / w.Rate();
    // A partial at or above half the sample rate would fold back as a false lower tone.
    if (inc >= 0.5) continue;
    const float keep = std::exp(-1.0f / (p.decay * w.Rate()));
    // After seven decay times the level is about 0.1%, so the rest is not worth computing.
    const size_t count = std::min(w.Size() - begin, static_cast<size_t>(p.decay * w.Rate() * 7.0f));
    // A rotating phasor: one complex multiply a sample instead of a sine.
    const double c = std::cos(kTwoPi * inc), sn = std::sin(kTwoPi * inc);
    double re = 1, im = 0;
    float level = s.amp * p.gain;
    for (size_t n = 0; n < count; ++n) {
      const float ramp = n < attack ? static_cast<float>(n) / attack : 1.0f;
      w[begin + n] += level * ramp * static_cast<float>(im);
      const double r = re * c - im * sn;
      im = re * sn + im * c;
      re = r;
      level *= keep;
    }
  }
}

// A plucked string: a delay line filled with noise is read round and round, and each pass is
// softened and scaled by decay, so the high partials fade first. The loop's total delay sets the
// pitch.
void Add(Wave& w, const Pluck& p) {
  const Span s = SpanOf(w, p.at, p.length);
  if (s.count == 0) return;
  const float damp = 0.5f - 0.4f * std::clamp(p.brightness, 0.0f, 1.0f);  // loop filter weight
  const double period = static_cast<double>(w.Rate()) / p.freq;
  // The softening filter itself delays by about damp samples, and the all-pass supplies the
  // fraction. At 48000 Hz, 440 Hz and brightness 0.5, the period is 109.09 and damp 0.3, so the
  // line holds 108 samples and frac is 0.79. Without this the pitch would snap to whole sample
  // counts.
  const size_t length = std::max<size_t>(2, static_cast<size_t>(period - damp - 0.1));
  const double frac = period - damp - static_cast<double>(length);
  const float c = static_cast<float>((1.0 - frac) / (1.0 + frac));
  std::vector<float> line(length);
  Biquad shape;
  shape.Set(Band::Low, 600.0f + 7000.0f * p.brightness, 0.7f, w.Rate());
  for (size_t i = 0; i < length; ++i) line[i] = shape.Run(HashNoise(p.seed, static_cast<uint32_t>(i)));
  float last = 0, apIn = 0, apOut = 0;
  const size_t fade = std::min(s.count, static_cast<size_t>(0.03f * w.Rate()));
  for (size_t n = 0, pos = 0; n < s.count; ++n) {
    const float x = line[pos];
    const float filtered = p.decay * ((1 - damp) * x + damp * last);
    last = x;
    const float ap = c * (filtered - apOut) + apIn;
    apIn = filtered;
    apOut = ap;
    line[pos] = ap;
    pos = pos + 1 == length ? 0 : pos + 1;
    // Fades the last 0.03 s, since the string may still be ringing when its length runs out.
    const float tail = n + fade >= s.count ? static_cast<float>(s.count - n) / fade : 1.0f;
    w[s.begin + n] += p.amp * tail * x;
  }
}

void Filter(Wave& w, Band band, float freq, float freqEnd, float q, float from, float to) {
  const size_t end = to < 0 ? w.Size() : std::min(w.Size(), w.Index(to));
  FilterRange(w.Data(), w.Index(from), end, w.Rate(), band, freq, freqEnd, q);
}

void Saturate(Wave& w, float drive) {
  // Scales the curve so that 1 still maps to 1; with drive 2, an input of 0.5 becomes about 0.79.
  // drive must not be zero.
  const float norm = 1.0f / std::tanh(drive);
  for (float& x : w.Data()) x = std::tanh(x * drive) * norm;
}

void Tremolo(Wave& w, float hz, float depth, float from, float to) {
  const size_t begin = w.Index(from);
  const size_t end = to < 0 ? w.Size() : std::min(w.Size(), w.Index(to));
  for (size_t i = begin; i < end; ++i) {
    const double t = static_cast<double>(i - begin) / w.Rate();
    // Time is counted from the start of the range, where the gain is 1, so the effect sets in
    // without a jump. It is lowest, 1 - depth, half a cycle later.
    w[i] *= 1.0f - depth * static_cast<float>(0.5 - 0.5 * std::cos(kTwoPi * hz * t));
  }
}

void FoldIntoLoop(Wave& w, float loopSeconds) {
  std::vector<float>& d = w.Data();
  const size_t loop = std::min(d.size(), w.Index(loopSeconds));
  if (loop == 0) return;
  // Adds the tail beyond the loop point onto the beginning, so it rings on across the seam. A tail
  // longer than the loop wraps more than once: with a loop of 4, sample 9 goes to 1.
  for (size_t i = loop; i < d.size(); ++i) d[i % loop] += d[i];
  d.resize(loop);
}

namespace {

void RemoveDc(std::vector<float>& d, int rate, bool loopable) {
  if (d.empty()) return;
  // A loop has its mean subtracted, which shifts each sample equally and leaves the seam intact.
  // The high-pass below starts from zero state and would treat the two ends differently.
  if (loopable) {
    double sum = 0;
    for (const float x : d) sum += x;
    const float mean = static_cast<float>(sum / static_cast<double>(d.size()));
    for (float& x : d) x -= mean;
    return;
  }
  const float r = 1.0f - static_cast<float>(kTwoPi * 12.0 / rate);
  float x1 = 0, y1 = 0;
  for (float& x : d) {
    const float y = x - x1 + r * y1;
    x1 = x;
    y1 = y;
    x = y;
  }
}

void FadeEnds(std::vector<float>& d, int rate) {
  const size_t in = std::min(d.size(), static_cast<size_t>(0.001f * rate));
  const size_t out = std::min(d.size(), static_cast<size_t>(0.008f * rate));
  for (size_t i = 0; i < in; ++i) d[i] *= static_cast<float>(i) / in;
  for (size_t i = 0; i < out; ++i) d[d.size() - 1 - i] *= static_cast<float>(i) / out;
}

}  // namespace

// Takes the wave by value, so the caller's buffer is left as it was. The offset goes first,
// because it would skew the peak and keep the faded ends from reaching zero. Loops skip the fades,
// which would leave a dip at each repeat.
SoundData Finish(Wave w, bool loopable) {
  std::vector<float>& d = w.Data();
  RemoveDc(d, w.Rate(), loopable);
  if (!loopable) FadeEnds(d, w.Rate());
  float peak = 0;
  for (const float x : d) peak = std::max(peak, std::abs(x));
  // Brings the loudest sample to kPeak whatever the recipe's amplitudes add up to. Near silence is
  // muted rather than divided by almost nothing.
  const float gain = peak > 1e-9f ? kPeak / peak : 0.0f;
  SoundData out;
  out.sampleRate = w.Rate();
  out.channels = 1;
  out.samples.resize(d.size());
  for (size_t i = 0; i < d.size(); ++i) {
    out.samples[i] = static_cast<int16_t>(std::lround(std::clamp(d[i] * gain, -1.0f, 1.0f) * 32767.0f));
  }
  return out;
}

}  // namespace fl::assets
