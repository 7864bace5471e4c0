#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace fl {

// An RGBA picture: rows top to bottom, straight (not premultiplied) alpha.
struct ImageData {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// "" when the picture is usable, else what is wrong with it.
std::string CheckImage(const ImageData& image);

}  // namespace fl

#include <functional>
#include <string_view>
#include <type_traits>

namespace fl {

// Where named pictures come from when nothing registered them: fills out and says whether the
// name is known.
using ImageSource = std::function<bool(std::string_view name, ImageData& out)>;

// Adapts any function returning a pointer to a picture with width, height and rgba (such as the
// generated asset library's) into an ImageSource.
template <class F>
ImageSource MakeImageSource(F provider) {
  return [provider = std::move(provider)](std::string_view name, ImageData& out) {
    const auto* image = provider(name);
    if (!image) return false;
    out.width = image->width;
    out.height = image->height;
    out.rgba.assign(image->rgba.begin(), image->rgba.end());
    return true;
  };
}

}  // namespace fl
