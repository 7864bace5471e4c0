#pragma once
// Reads the picture `xwd` writes of a window (the X server's own copy of what the window shows):
// a true-colour ZPixmap of 24 or 32 bits a pixel, as a virtual display's windows are.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/image_data.h"

namespace fl::window {

// "" and the picture (rows top to bottom, opaque), or why it cannot be read.
inline std::string ReadXwd(const std::string& file, ImageData& image) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.size() < 100) return "no xwd picture in " + file;
  auto field = [&bytes](int index) {
    const size_t at = static_cast<size_t>(index) * 4;
    return static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16 |
           static_cast<uint32_t>(bytes[at + 2]) << 8 | static_cast<uint32_t>(bytes[at + 3]);
  };
  const uint32_t headerSize = field(0), format = field(2), width = field(4), height = field(5);
  const uint32_t byteOrder = field(7), bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
  const uint32_t red = field(14), green = field(15), blue = field(16);
  if (format != 2 || (bitsPerPixel != 32 && bitsPerPixel != 24) || red != 0xff0000 || green != 0xff00 || blue != 0xff) {
    return "the xwd picture is not 24-bit true colour";
  }
  const size_t start = headerSize + static_cast<size_t>(colours) * 12;
  if (bytes.size() < start + static_cast<size_t>(bytesPerLine) * height) return "the xwd picture is cut short";
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.rgba.assign(static_cast<size_t>(width) * height * 4, 255);
  const size_t step = bitsPerPixel / 8;
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      const uint8_t* p = &bytes[start + static_cast<size_t>(y) * bytesPerLine + x * step];
      uint8_t* out = &image.rgba[(static_cast<size_t>(y) * width + x) * 4];
      const bool lsbFirst = byteOrder == 0;
      out[0] = lsbFirst ? p[2] : p[step - 3];
      out[1] = lsbFirst ? p[1] : p[step - 2];
      out[2] = lsbFirst ? p[0] : p[step - 1];
    }
  }
  return {};
}

}  // namespace fl::window
