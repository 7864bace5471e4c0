#pragma once
// The instruments of the songs. Each renders a stretch of one note from its own sample index
// alone: phases are taken from the index, envelopes restart from closed forms at the stretch.
#include <cstdint>

#include "content/assets/music/score.h"

namespace fl::assets {

// Writes samples [from, from + count) of note n (counted from its start), before its gain.
void RenderVoice(const Note& n, int rate, int64_t from, int64_t count, float* out);

}  // namespace fl::assets
