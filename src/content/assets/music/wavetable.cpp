/*
 * Builds each waveform once by adding sine harmonics, storing a copy at each harmonic count, and
 * hands out the copy that suits a note's pitch. The first call to Get does all the building; later
 * calls only read, so the returned pointers stay valid for the whole run.
 */
#include "content/assets/music/wavetable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fl::assets {

namespace {

float HarmonicGain(Table t, int h) {
  switch (t) {
    case Table::Sine: return h == 1 ? 1.0f : 0.0f;
    case Table::Saw: return 1.0f / h;
    case Table::Mellow: return std::pow(static_cast<float>(h), -1.7f);
    case Table::Square: return h % 2 == 1 ? 1.0f / h : 0.0f;
    case Table::Organ: {
      constexpr float kBars[] = {0, 1.0f, 0.65f, 0.45f, 0.3f, 0, 0.18f, 0, 0.12f};
      return h < 9 ? kBars[h] : 0.0f;
    }
    case Table::Bass: {
      constexpr float kBass[] = {0, 1.0f, 0.42f, 0.16f, 0.07f, 0.03f};
      return h < 6 ? kBass[h] : 0.0f;
    }
    case Table::Count: break;
  }
  return 0.0f;
}

}  // namespace

const Wavetables& Wavetables::Get() {
  // Never destroyed: the sound thread may still be making a sound while the program's statics go.
  static const Wavetables& tables = *new Wavetables;
  return tables;
}

Wavetables::Wavetables() {
  std::vector<float> sine(kTableSize);
  for (int k = 0; k < kTableSize; ++k) {
    sine[k] = static_cast<float>(std::sin(2.0 * std::numbers::pi * k / kTableSize));
  }
  for (size_t t = 0; t < tables_.size(); ++t) {
    std::vector<float> sum(kTableSize, 0.0f);
    int done = 0;
    for (size_t level = 0; level < kHarmonics.size(); ++level) {
      // The sum carries over between levels, so going from 4 to 6 harmonics adds just the fifth
      // and sixth.
      for (int h = done + 1; h <= kHarmonics[level]; ++h) {
        const float g = HarmonicGain(static_cast<Table>(t), h);
        if (g == 0) continue;
        for (int k = 0; k < kTableSize; ++k) sum[k] += g * sine[(k * h) % kTableSize];
      }
      done = kHarmonics[level];
      tables_[t][level] = sum;
    }
    float peak = 0;
    // All levels are divided by the richest one's peak, so a harmonic keeps its strength when a
    // note switches level.
    for (const float v : tables_[t].back()) peak = std::max(peak, std::abs(v));
    for (auto& table : tables_[t]) {
      for (float& v : table) v /= peak;
      // The guard lets Lookup read one past the last index. It is copied after scaling so that it
      // matches the first sample.
      table.push_back(table[0]);
    }
  }
}

const float* Wavetables::For(Table t, double freq, int rate) const {
  // Harmonics that fit under 0.45 of the rate: 440 Hz at 22050 Hz leaves room for 22.5, which
  // picks the 16-harmonic table. Very high notes still get level 0, the fundamental alone.
  const double room = 0.45 * rate / std::max(freq, 1.0);
  size_t level = 0;
  while (level + 1 < kHarmonics.size() && kHarmonics[level + 1] <= room) ++level;
  return tables_[static_cast<size_t>(t)][level].data();
}

}  // namespace fl::assets
