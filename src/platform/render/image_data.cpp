/*
 * Vets a picture's sides before its byte count, so that the four-bytes-a-pixel product is only
 * taken of sides from 1 to 16384.
 */
#include "platform/render/image_data.h"

namespace fl {

std::string CheckImage(const ImageData& image) {
  constexpr int kLargest = 16384;
  if (image.width <= 0 || image.height <= 0) return "it is empty";
  if (image.width > kLargest || image.height > kLargest) return "it is larger than 16384 pixels";
  const size_t expected = static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
  if (image.rgba.size() != expected) return "its pixel data does not match its size";
  return {};
}

}  // namespace fl
