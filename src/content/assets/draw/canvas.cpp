#include "content/assets/draw/canvas.h"

namespace fl::assets {

Canvas::Canvas(int width, int height, float unit)
    : width_(width), height_(height), unit_(unit), px_(static_cast<size_t>(width) * height * 4, 0.0f) {}

namespace {
// v is never below zero here; only rounding can carry it a hair above one.
uint8_t ToByte(float v) {
  const int i = static_cast<int>(v * 255.0f + 0.5f);
  return static_cast<uint8_t>(i > 255 ? 255 : i);
}
}  // namespace

ImageData Canvas::Image() const {
  ImageData img;
  img.width = width_;
  img.height = height_;
  img.rgba.resize(px_.size());
  const float* src = px_.data();
  uint8_t* dst = img.rgba.data();
  for (size_t i = 0; i < px_.size(); i += 4) {
    const float a = src[i + 3];
    if (a <= 1e-6f) continue;  // fully clear: stays zero
    const float inv = 1.0f / a;
    dst[i + 0] = ToByte(src[i + 0] * inv);
    dst[i + 1] = ToByte(src[i + 1] * inv);
    dst[i + 2] = ToByte(src[i + 2] * inv);
    dst[i + 3] = ToByte(a);
  }
  return img;
}

}  // namespace fl::assets
