/*
 * Packs pictures into one texture by giving each block a place on a horizontal shelf and then
 * uploading its pixels there. Place works without a GL context, so layout can go on with no
 * display, while the pixel writers do nothing then. Reset forgets all places at once; callers
 * notice by the changed epoch and must place and write their pictures again.
 */
#include "platform/render/atlas.h"

#include <algorithm>
#include <vector>

#include "platform/render/detail/gl.h"

namespace fl {
namespace {

// Free texels to the right of and below each block.
constexpr int kPadding = 1;
// Side of the white patch; Atlas::WhiteTexel returns its centre, (2, 2), and must follow a change
// here.
constexpr int kWhite = 4;

GLuint NewAtlasTexture(int size) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // Storage made this way cannot be resized, so another size needs a new texture.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size, size);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

}  // namespace

void Atlas::MakeTexture() {
  if (gl_.Valid()) glDeleteTextures(1, &gl_.id);
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  const int size = std::min(kSize, static_cast<int>(largest));
  if (size != size_) ++layoutStamp_;
  size_ = size;
  gl_ = {NewAtlasTexture(size_), GlContextGeneration()};
}

Atlas& Atlas::Get() {
  static Atlas atlas;
  return atlas;
}

void Atlas::Prepare() {
  if (!GlContextAlive() || gl_.Valid()) return;
  // Comes before Reset, which uploads the white patch into the new texture.
  MakeTexture();
  Reset();
}

void Atlas::Reset() {
  ++epoch_;
  ++layoutStamp_;
  started_ = true;
  // The white patch opens the first shelf, which the smallest sprites may share.
  shelves_.assign(1, {0, kWhite + kPadding, kWhite + kPadding});
  nextShelfY_ = kWhite + kPadding;
  const std::vector<uint8_t> white(kWhite * kWhite * 4, 255);
  Upload(0, 0, kWhite, kWhite, white.data());
}

// A 16 x 16 block takes up 17 x 17 texels. When Reset runs here, places handed out earlier no
// longer hold; x and y are set only on success.
bool Atlas::Place(int w, int h, int& x, int& y) {
  const int pw = w + kPadding, ph = h + kPadding;
  if (w <= 0 || h <= 0) return false;
  if (!started_) Reset();
  Shelf* shelf = ShelfFor(pw, ph);
  if (!shelf) {
    Reset();  // the atlas is full: everything is placed anew from here on
    shelf = ShelfFor(pw, ph);
    if (!shelf) return false;
  }
  x = shelf->x;
  y = shelf->y;
  shelf->x += pw;
  return true;
}

Atlas::Shelf* Atlas::ShelfFor(int pw, int ph) {
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    if (shelf.height >= ph && shelf.x + pw <= size_ && (!best || shelf.height < best->height)) best = &shelf;
  }
  // A shelf far taller than the block would leave the rows under it empty: a new one fits closer.
  const bool close = best && best->height <= ph + ph / 2;
  // For ph 17 the limit is 17 + 8 = 25: a shelf 25 high is shared, one 26 high leads to a new
  // shelf. Without room for a new one, the taller shelf is used after all.
  if (!close && pw <= size_ && nextShelfY_ + ph <= size_) {
    shelves_.push_back({nextShelfY_, ph, 0});
    nextShelfY_ += ph;
    // Valid until the next push_back; Place uses it at once.
    return &shelves_.back();
  }
  return best;
}

void Atlas::Upload(int x, int y, int w, int h, const uint8_t* rgba) {
  if (!gl_.Valid()) return;  // no display: places are kept for layout, pixels are not needed
  glBindTexture(GL_TEXTURE_2D, gl_.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // Back to GL's default, which other uploads may count on.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

bool Atlas::WritePicture(int x, int y, const ImageData& image) {
  if (!gl_.Valid()) return false;
  const int w = image.width + 2, h = image.height + 2;
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (int row = 0; row < h; ++row) {
    const int sy = std::clamp(row - 1, 0, image.height - 1);
    for (int col = 0; col < w; ++col) {
      // For a picture 16 wide, col runs from 0 to 17: 0 and 1 both read column 0, 16 and 17 both
      // read column 15. An empty picture has no edge to repeat, so both sides must be at least 1.
      const int sx = std::clamp(col - 1, 0, image.width - 1);
      const uint8_t* s =
          &image.rgba[(static_cast<size_t>(sy) * static_cast<size_t>(image.width) + static_cast<size_t>(sx)) * 4];
      uint8_t* d = &rgba[(static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(col)) * 4];
      const unsigned a = s[3];
      // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
      for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>((s[k] * a + 127) / 255);
      d[3] = s[3];
    }
  }
  Upload(x, y, w, h, rgba.data());
  return true;
}

}  // namespace fl
