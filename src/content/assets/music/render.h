#pragma once
// Turns a score into samples, one fixed block at a time. A block depends on nothing but its index,
// so blocks can be rendered in any order, alone or in a row, with the same result.
#include <cstdint>
#include <vector>

#include "content/assets/music/score.h"

namespace fl::assets {

inline constexpr int64_t kBlockFrames = 16384;

int64_t BlockCount(const Score& s);
// Final 16-bit samples of one block (the last one may be shorter).
std::vector<int16_t> RenderBlock(const Score& s, int64_t block);
// Sets the master gain so the loudest passages peak just under -1 dBFS, and keeps the blocks it
// mixed to measure them for RenderBlock.
void Calibrate(Score& s);

}  // namespace fl::assets
