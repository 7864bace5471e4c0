#pragma once
// Band-limited single-cycle tables: each waveform is kept at several harmonic counts and a note
// reads the richest one that stays below the Nyquist limit at its pitch.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fl::assets {

enum class Table { Sine, Saw, Mellow, Square, Organ, Bass, Count };

inline constexpr int kTableSize = 2048;

class Wavetables {
 public:
  static const Wavetables& Get();
  const float* For(Table t, double freq, int rate) const;
  const float* Sine() const { return tables_[0][0].data(); }

 private:
  Wavetables();
  static constexpr std::array<int, 10> kHarmonics = {1, 2, 3, 4, 6, 8, 12, 16, 24, 32};
  std::array<std::array<std::vector<float>, kHarmonics.size()>, static_cast<std::size_t>(Table::Count)> tables_;
};

// Phases are fixed point, one turn = 2^32, so a note's phase at any sample is an exact product
// that wraps by itself.
using Phase32 = uint32_t;

inline Phase32 PhaseStep(double cyclesPerSample) {
  return static_cast<Phase32>(static_cast<int64_t>(cyclesPerSample * 4294967296.0));
}
inline Phase32 PhaseAt(Phase32 step, int64_t n) { return static_cast<Phase32>(static_cast<uint64_t>(n) * step); }
inline Phase32 PhaseOffset(float turns) { return static_cast<Phase32>(static_cast<int64_t>(turns * 4294967296.0f)); }

// Linear interpolation; the tables carry one guard sample.
inline float Lookup(const float* table, Phase32 phase) {
  static_assert(kTableSize == 2048);
  const uint32_t i = phase >> 21;
  const float f = static_cast<float>(phase & 0x1fffffu) * (1.0f / 2097152.0f);
  return table[i] + (table[i + 1] - table[i]) * f;
}

}  // namespace fl::assets
