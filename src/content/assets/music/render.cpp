/*
 * Mixes the notes that touch a block into a dry and a send bus, adds the room from the send bus,
 * applies the fades, then scales, limits and converts to 16 bits. The send bus begins before the
 * block by the room's reach, so echoes of earlier notes are rebuilt instead of carried over as
 * state. Calibrate uses the same mixing path to choose the master gain, and should run before
 * RenderBlock if that gain is to count. The notes must be sorted by start, with longest set.
 */
#include "content/assets/music/render.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "content/assets/music/voices.h"

namespace fl::assets {

namespace {

// A small room: early reflections of the send bus, made of fixed taps so that the wet signal of
// any sample is a plain sum of earlier dry samples.
struct Tap {
  float ms, gain;
};
constexpr std::array<Tap, 14> kRoom = {{
    {13.1f, 0.42f},
    {19.7f, -0.36f},
    {27.3f, 0.33f},
    {34.9f, 0.29f},
    {43.6f, -0.26f},
    {52.2f, 0.23f},
    {61.8f, 0.2f},
    {73.4f, -0.17f},
    {86.1f, 0.15f},
    {99.7f, 0.13f},
    {114.2f, -0.11f},
    {131.5f, 0.09f},
    {149.3f, 0.07f},
    {171.0f, -0.05f},
}};

constexpr float kKnee = 0.72f;
constexpr float kCeiling = 0.891f;  // -1 dBFS
constexpr float kTarget = 0.85f;
// Blocks measured to set the level: the busiest ones; the limiter catches any louder moment.
constexpr size_t kCalibrationBlocks = 2;

// At 22050 Hz the last tap lies 3770 frames back, so the reach is 3772. The two spare frames keep
// the smoothing's j - 1 inside the send bus at the block's first frame.
int64_t RoomReach(int rate) { return static_cast<int64_t>(kRoom.back().ms * 0.001f * rate) + 2; }

// Leaves levels up to the knee alone and bends the rest towards the ceiling, joining with the same
// slope. An input of 0.85 comes out at about 0.83.
float SoftLimit(float x) {
  const float a = std::abs(x);
  if (a <= kKnee) return x;
  const float over = kKnee + (kCeiling - kKnee) * std::tanh((a - kKnee) / (kCeiling - kKnee));
  return x < 0 ? -over : over;
}

// Dry and send buses of frames [begin, end), the send bus starting reach frames earlier.
struct Buses {
  std::vector<float> dry, send;
};

Buses MixNotes(const Score& s, int64_t begin, int64_t end, int64_t reach) {
  Buses b{std::vector<float>(static_cast<size_t>(end - begin), 0.0f),
          std::vector<float>(static_cast<size_t>(end - begin + reach), 0.0f)};
  const int64_t early = begin - reach;
  // A note starting before early - longest has ended by early, so the search may skip it.
  auto it = std::lower_bound(s.notes.begin(), s.notes.end(), early - s.longest,
                             [](const Note& n, int64_t t) { return n.start < t; });
  std::vector<float> voice;
  for (; it != s.notes.end() && it->start < end; ++it) {
    const Note& n = *it;
    // A note with a send is needed from the start of the reach, as its echoes may fall in the
    // block; a dry one matters only from the block itself.
    const int64_t from = std::max(n.start, n.send > 0 ? early : begin);
    const int64_t to = std::min(n.start + SoundingSpan(n, s.sampleRate), end);
    if (from >= to) continue;
    voice.resize(static_cast<size_t>(to - from));
    RenderVoice(n, s.sampleRate, from - n.start, to - from, voice.data());
    // Samples before begin go to the send bus alone; here they would index below zero.
    for (int64_t t = std::max(from, begin); t < to; ++t) b.dry[t - begin] += n.gain * voice[t - from];
    if (n.send <= 0) continue;
    const float g = n.gain * n.send;
    for (int64_t t = from; t < to; ++t) b.send[t - early] += g * voice[t - from];
  }
  return b;
}

float FadeAt(const Score& s, int64_t t) {
  if (s.loop) return 1.0f;
  // A 20 ms rise, 441 frames at 22050 Hz. Loops return earlier, since a fade at either end would
  // be heard as a dip at the seam.
  const int64_t in = s.sampleRate / 50;
  float g = t < in ? static_cast<float>(t) / in : 1.0f;
  const int64_t fadeStart = s.length - s.fadeOut;
  if (s.fadeOut > 0 && t >= fadeStart) {
    const double x = static_cast<double>(t - fadeStart) / static_cast<double>(s.fadeOut);
    g *= static_cast<float>(0.5 + 0.5 * std::cos(std::numbers::pi * x));
  }
  return g;
}

// The mixed block before the master gain and the limiter.
std::vector<float> MixBlock(const Score& s, int64_t block) {
  const int64_t begin = block * kBlockFrames;
  // The block must be below BlockCount, or end falls before begin and the bus sizes go negative.
  const int64_t end = std::min(begin + kBlockFrames, s.length);
  const int64_t reach = RoomReach(s.sampleRate);
  Buses b = MixNotes(s, begin, end, reach);
  std::array<int64_t, kRoom.size()> delays{};
  for (size_t k = 0; k < kRoom.size(); ++k) delays[k] = static_cast<int64_t>(kRoom[k].ms * 0.001f * s.sampleRate);
  std::vector<float> out(b.dry.size());
  for (int64_t i = 0; i < end - begin; ++i) {
    float wet = 0;
    for (size_t k = 0; k < kRoom.size(); ++k) {
      const int64_t j = i + reach - delays[k];
      // Averaging three neighbours takes some treble off each reflection. The weights add up to 1,
      // so low frequencies keep the tap's gain.
      wet += kRoom[k].gain * (0.25f * b.send[j - 1] + 0.5f * b.send[j] + 0.25f * b.send[j + 1]);
    }
    out[i] = (b.dry[i] + wet) * FadeAt(s, begin + i);
  }
  return out;
}

}  // namespace

int64_t BlockCount(const Score& s) { return (s.length + kBlockFrames - 1) / kBlockFrames; }

std::vector<int16_t> RenderBlock(const Score& s, int64_t block) {
  std::vector<float> fresh;
  const std::vector<float>* premixed = nullptr;
  // The kept blocks hold the mix before gain and limiter, so both paths go through the same
  // conversion below and give the same samples.
  for (const auto& [index, kept] : s.premixed) {
    if (index == block) premixed = &kept;
  }
  if (!premixed) fresh = MixBlock(s, block);
  const std::vector<float>& mix = premixed ? *premixed : fresh;
  std::vector<int16_t> out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) {
    const float v = SoftLimit(mix[i] * s.gain) * 32767.0f;
    // The cast drops the fraction, so half a step away from zero makes it round to nearest. The
    // limiter's ceiling keeps the value well within 16 bits.
    out[i] = static_cast<int16_t>(v >= 0 ? v + 0.5f : v - 0.5f);
  }
  return out;
}

void Calibrate(Score& s) {
  // Rate each block by how much is playing in it, then measure the busiest few.
  const int64_t blocks = BlockCount(s);
  std::vector<float> load(static_cast<size_t>(blocks), 0.0f);
  for (const Note& n : s.notes) {
    // Tails carried round a loop start below zero, so they count from block 0. A note at frame
    // 10000 sounding for 30000 frames adds its gain to blocks 0 to 2.
    const int64_t a = std::max<int64_t>(0, n.start) / kBlockFrames;
    const int64_t e = std::min(s.length - 1, n.start + SoundingSpan(n, s.sampleRate)) / kBlockFrames;
    for (int64_t b = a; b <= e && b < blocks; ++b) load[b] += n.gain;
  }
  std::vector<int64_t> order(static_cast<size_t>(blocks));
  for (int64_t b = 0; b < blocks; ++b) order[b] = b;
  // The stable sort puts the earlier of two equally loaded blocks first, so the choice is
  // repeatable.
  std::stable_sort(order.begin(), order.end(), [&](int64_t x, int64_t y) { return load[x] > load[y]; });
  float peak = 0;
  s.premixed.clear();
  for (size_t i = 0; i < order.size() && i < kCalibrationBlocks; ++i) {
    std::vector<float> mix = MixBlock(s, order[i]);
    for (const float v : mix) peak = std::max(peak, std::abs(v));
    s.premixed.emplace_back(order[i], std::move(mix));
  }
  // A measured peak of 1.7 gives a gain of 0.5. A silent score keeps 1 instead of dividing by
  // almost nothing.
  s.gain = peak > 1e-6f ? kTarget / peak : 1.0f;
}

}  // namespace fl::assets
