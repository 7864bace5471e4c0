#pragma once
#include <cstdint>
#include <vector>

#include "content/assets/assets.h"

namespace fl::assets {

// PNG bytes of an image; empty if it cannot be encoded.
std::vector<uint8_t> EncodePng(const ImageData& img);

}  // namespace fl::assets
