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

// The size of a picture, which layout needs long before (or without ever) drawing it.
struct ImageSize {
  int width = 0, height = 0;
};

// "" when the picture is usable, else what is wrong with it.
std::string CheckImage(const ImageData& image);

}  // namespace fl

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

namespace fl {

// Where named pictures come from when nothing registered them: fills out and says whether the
// name is known.
using ImageSource = std::function<bool(std::string_view name, ImageData& out)>;

// The size of a named picture without making its pixels: fills out and says whether the name is
// known.
using ImageSizeSource = std::function<bool(std::string_view name, ImageSize& out)>;

// Makes one picture's pixels when they are first needed; false when they cannot be had.
using PixelSource = std::function<bool(ImageData& out)>;

// Adapts any function returning a picture with width, height and rgba (such as the generated
// asset library's) into an ImageSource: a pointer to one that its provider keeps (the pixels are
// copied), or an optional one made for the caller alone (the pixels are moved, never held twice).
template <class F>
ImageSource MakeImageSource(F provider) {
  return [provider = std::move(provider)](std::string_view name, ImageData& out) {
    auto image = provider(name);
    if (!image) return false;
    out.width = image->width;
    out.height = image->height;
    if constexpr (std::is_pointer_v<decltype(image)>) {
      out.rgba.assign(image->rgba.begin(), image->rgba.end());
    } else {
      out.rgba = std::move(image->rgba);
    }
    return true;
  };
}

// Adapts any function returning an optional (or pointer) with width and height (such as the
// generated asset library's size lookup) into an ImageSizeSource.
template <class F>
ImageSizeSource MakeImageSizeSource(F provider) {
  return [provider = std::move(provider)](std::string_view name, ImageSize& out) {
    const auto size = provider(name);
    if (!size) return false;
    out.width = size->width;
    out.height = size->height;
    return true;
  };
}

// The picture (a Texture or Sprite) a provider makes of a name: from its size alone when the size
// source knows it, its pixels left to the source until they are needed; else from its pixels at
// once; nullptr when the source does not know the name.
template <class T>
std::unique_ptr<T> ProvidedPicture(const ImageSource& source, const ImageSizeSource& sizes, std::string_view name) {
  ImageSize size;
  if (sizes && sizes(name, size)) {
    PixelSource pixels = [source, key = std::string(name)](ImageData& out) { return source(key, out); };
    return std::make_unique<T>(std::string(name), size, std::move(pixels));
  }
  ImageData image;
  if (!source(name, image)) return nullptr;
  return std::make_unique<T>(std::string(name), std::move(image));
}

}  // namespace fl
