/*
 * Moves RGBA pictures between memory and PNG files with the stb image libraries, which are
 * compiled in here as static functions. Writing checks the picture before handing stb its raw
 * pixels, and reading copies stb's buffer into the caller's vector and frees it. Both report
 * failure as text, and an empty string means success.
 */
#include "platform/render/png_file.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace fl {

std::string WritePng(const std::filesystem::path& file, const ImageData& image) {
  // stbi_write_png gets a bare pointer and reads height rows of width * 4 bytes, so a rejected
  // picture must not reach it.
  const std::string problem = CheckImage(image);
  if (!problem.empty()) return "the picture cannot be written: " + problem;
  const int ok =
      stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4);
  if (!ok) return "cannot write " + file.string();
  return {};
}

std::string ReadPng(const std::filesystem::path& file, ImageData& image) {
  int width = 0, height = 0, channels = 0;
  // The final 4 makes stb convert to RGBA; channels receives the file's own count and plays no
  // part in the buffer's size.
  stbi_uc* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  if (!pixels) return "cannot read " + file.string() + " as a PNG file";
  image.width = width;
  image.height = height;
  image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  stbi_image_free(pixels);
  return {};
}

}  // namespace fl
