#include "platform/render/atlas.h"

#include <algorithm>
#include <vector>

#include "platform/render/detail/gl.h"

namespace fl {
namespace {

constexpr int kPadding = 1;
constexpr int kWhite = 4;

GLuint NewAtlasTexture(int size) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size, size);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

// Copies the top-left size x size texels of one texture into another, on the GPU.
void CopyTexels(GLuint from, GLuint to, int size) {
  GLint readBound = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readBound);
  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from, 0);
  glBindTexture(GL_TEXTURE_2D, to);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size, size);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readBound));
  glDeleteFramebuffers(1, &fbo);
}

}  // namespace

void Atlas::MakeTexture() {
  if (gl_.Valid()) glDeleteTextures(1, &gl_.id);
  gl_ = {NewAtlasTexture(size_), GlContextGeneration()};
}

int Atlas::LargestSize() const {
  if (!gl_.Valid()) return kLargestSize;
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  return std::min(kLargestSize, static_cast<int>(largest));
}

bool Atlas::Grow() {
  const int grown = size_ * 2;
  if (grown > LargestSize()) return false;
  if (gl_.Valid()) {
    const GLuint bigger = NewAtlasTexture(grown);
    CopyTexels(gl_.id, bigger, size_);
    glDeleteTextures(1, &gl_.id);
    gl_.id = bigger;
  }
  size_ = grown;
  ++layoutStamp_;
  return true;
}

Atlas& Atlas::Get() {
  static Atlas atlas;
  return atlas;
}

void Atlas::Prepare() {
  if (!GlContextAlive() || gl_.Valid()) return;
  MakeTexture();
  Reset();
}

void Atlas::Reset() {
  ++epoch_;
  ++layoutStamp_;
  started_ = true;
  shelfX_ = kWhite + kPadding;
  shelfY_ = 0;
  shelfHeight_ = kWhite + kPadding;
  const std::vector<uint8_t> white(kWhite * kWhite * 4, 255);
  Upload(0, 0, kWhite, kWhite, white.data());
}

bool Atlas::Place(int w, int h, int& x, int& y) {
  const int pw = w + kPadding, ph = h + kPadding;
  if (w <= 0 || h <= 0) return false;
  if (!started_) Reset();
  if (!FindRoom(pw, ph)) {
    Reset();  // even the largest atlas is full: everything is placed anew from here on
    if (!FindRoom(pw, ph)) return false;
  }
  x = shelfX_;
  y = shelfY_;
  shelfX_ += pw;
  shelfHeight_ = std::max(shelfHeight_, ph);
  return true;
}

bool Atlas::FindRoom(int pw, int ph) {
  for (;;) {
    const bool fitsShelf = shelfX_ + pw <= size_;
    if (fitsShelf && shelfY_ + std::max(shelfHeight_, ph) <= size_) return true;
    if (!fitsShelf && shelfY_ + shelfHeight_ + ph <= size_) {
      shelfY_ += shelfHeight_;
      shelfX_ = 0;
      shelfHeight_ = 0;
      continue;
    }
    // A shelf runs on to the right edge, which moves out as the atlas grows; the rows above it in
    // the new right half stay unused, which keeps placing simple.
    if (!Grow()) return false;
  }
}

void Atlas::Upload(int x, int y, int w, int h, const uint8_t* rgba) {
  if (!gl_.Valid()) return;  // no display: places are kept for layout, pixels are not needed
  glBindTexture(GL_TEXTURE_2D, gl_.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void Atlas::WritePicture(int x, int y, const ImageData& image) {
  if (!gl_.Valid()) return;
  const int w = image.width + 2, h = image.height + 2;
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (int row = 0; row < h; ++row) {
    const int sy = std::clamp(row - 1, 0, image.height - 1);
    for (int col = 0; col < w; ++col) {
      const int sx = std::clamp(col - 1, 0, image.width - 1);
      const uint8_t* s =
          &image.rgba[(static_cast<size_t>(sy) * static_cast<size_t>(image.width) + static_cast<size_t>(sx)) * 4];
      uint8_t* d = &rgba[(static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(col)) * 4];
      const unsigned a = s[3];
      for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>((s[k] * a + 127) / 255);
      d[3] = s[3];
    }
  }
  Upload(x, y, w, h, rgba.data());
}

}  // namespace fl
