/*
 * Encodes RGBA pixels as PNG in memory: the stb writer, whose implementation is compiled here
 * without its stdio functions, hands its output to a callback that appends it to the returned
 * vector.
 */
#include "content/assets/png.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wpedantic"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace fl::assets {

namespace {
void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::vector<uint8_t> EncodePng(const ImageData& img) {
  std::vector<uint8_t> out;
  // The writer gets only a pointer and a stride, so the buffer must hold exactly width * height *
  // 4 bytes, 16 for a 2x2 image.
  if (img.width <= 0 || img.height <= 0 || img.rgba.size() != static_cast<size_t>(img.width) * img.height * 4) {
    return out;
  }
  if (stbi_write_png_to_func(Append, &out, img.width, img.height, 4, img.rgba.data(), img.width * 4) == 0) {
    out.clear();
  }
  return out;
}

}  // namespace fl::assets
