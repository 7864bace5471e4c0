#include "platform/render/atlas.h"

#include <algorithm>
#include <vector>

#include "platform/render/detail/gl.h"

namespace fl {
namespace {

constexpr int kPadding = 1;
constexpr int kWhite = 4;

}  // namespace

Atlas& Atlas::Get() {
  static Atlas atlas;
  return atlas;
}

void Atlas::Prepare() {
  if (!GlContextAlive() || gl_.Valid()) return;
  MakeTexture();
  Reset();
}

void Atlas::MakeTexture() {
  if (gl_.Valid()) glDeleteTextures(1, &gl_.id);
  gl_ = {0, GlContextGeneration()};
  glGenTextures(1, &gl_.id);
  glBindTexture(GL_TEXTURE_2D, gl_.id);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size_, size_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Atlas::Reset() {
  ++epoch_;
  started_ = true;
  shelfX_ = kWhite + kPadding;
  shelfY_ = 0;
  shelfHeight_ = kWhite + kPadding;
  const std::vector<uint8_t> white(kWhite * kWhite * 4, 255);
  Upload(0, 0, kWhite, kWhite, white.data());
}

bool Atlas::Place(int w, int h, int& x, int& y) {
  const int pw = w + kPadding, ph = h + kPadding;
  if (w <= 0 || h <= 0 || pw > kLargestSize || ph > kLargestSize - kWhite - kPadding) return false;
  if (!started_) Reset();
  if (shelfX_ + pw > size_) {
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + ph > size_ || pw > size_) {
    if (size_ < kLargestSize) {
      size_ = kLargestSize;
      if (gl_.Valid()) MakeTexture();
    }
    Reset();
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  x = shelfX_;
  y = shelfY_;
  shelfX_ += pw;
  shelfHeight_ = std::max(shelfHeight_, ph);
  return true;
}

void Atlas::Upload(int x, int y, int w, int h, const uint8_t* rgba) {
  if (!gl_.Valid()) return;  // no display: places are kept for layout, pixels are not needed
  glBindTexture(GL_TEXTURE_2D, gl_.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void Atlas::WriteCoverage(int x, int y, int w, int h, const uint8_t* rows, int pitch) {
  if (!gl_.Valid()) return;
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (int row = 0; row < h; ++row) {
    const uint8_t* src = rows + static_cast<ptrdiff_t>(row) * pitch;
    uint8_t* dst = &rgba[static_cast<size_t>(row) * static_cast<size_t>(w) * 4];
    for (int col = 0; col < w; ++col) std::fill_n(dst + col * 4, 4, src[col]);
  }
  Upload(x, y, w, h, rgba.data());
}

void Atlas::WritePicture(int x, int y, const ImageData& image) {
  if (!gl_.Valid()) return;
  const int w = image.width + 2, h = image.height + 2;
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (int row = 0; row < h; ++row) {
    const int sy = std::clamp(row - 1, 0, image.height - 1);
    for (int col = 0; col < w; ++col) {
      const int sx = std::clamp(col - 1, 0, image.width - 1);
      const uint8_t* s = &image.rgba[(static_cast<size_t>(sy) * static_cast<size_t>(image.width) + static_cast<size_t>(sx)) * 4];
      uint8_t* d = &rgba[(static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(col)) * 4];
      const unsigned a = s[3];
      for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>((s[k] * a + 127) / 255);
      d[3] = s[3];
    }
  }
  Upload(x, y, w, h, rgba.data());
}

}  // namespace fl
