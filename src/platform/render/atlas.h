#pragma once
// The interface's pictures: one RGBA texture with the small sprites and a patch of white for plain
// colour, so that pictures draw with one texture and usually one call (text has its own atlas of
// one channel, glyph_atlas.h). Pixels are premultiplied. The sprites are a fixed set, all of which
// fit at once, so the atlas is made at its one size when drawing begins and never grows: memory
// does not step up as screens open for the first time. Sprites go on shelves of their own height,
// whatever order they come in, so little room is lost. Should it fill all the same, it starts
// over: epoch() changes and every sprite placed before is placed again on its next use.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/gpu_name.h"
#include "platform/render/image_data.h"

namespace fl {

class Atlas {
 public:
  // Every sprite of the game (a hundred or so, at most 256 texels a side) with room to spare; a
  // GPU that takes no texture this large gets the largest it does take.
  static constexpr int kSize = 2048;
  static Atlas& Get();
  int size() const { return size_; }

  uint64_t epoch() const { return epoch_; }
  // Changes whenever texture coordinates made before are no longer right: the atlas started over
  // (places changed) or took another size (the same places are another share of it).
  uint64_t layoutStamp() const { return layoutStamp_; }
  // Makes the texture in the current GL context before anything is laid out for a frame (a new
  // context starts the atlas over).
  void Prepare();
  uint32_t GlId() const { return gl_.Valid() ? gl_.id : 0; }

  // Room for a w x h block; false when even an empty atlas could not hold it.
  bool Place(int w, int h, int& x, int& y);
  // A picture with a one-pixel border repeating its edge (so filtering never bleeds in its
  // neighbours); the block must be two pixels larger than the picture each way. False when there
  // is no texture to write to (nothing is drawn).
  bool WritePicture(int x, int y, const ImageData& image);
  // Centre of the white patch, in texels.
  static Vec2 WhiteTexel() { return {2, 2}; }

 private:
  Atlas() = default;
  void Reset();
  void MakeTexture();
  // A row of blocks, filled from the left.
  struct Shelf {
    int y = 0, height = 0, x = 0;
  };
  // The shelf of the closest height with room for a pw x ph block, a new one when none is close;
  // nullptr if there is no room.
  Shelf* ShelfFor(int pw, int ph);
  void Upload(int x, int y, int w, int h, const uint8_t* rgba);

  int size_ = kSize;
  std::vector<Shelf> shelves_;
  int nextShelfY_ = 0;
  uint64_t epoch_ = 1;
  uint64_t layoutStamp_ = 1;
  bool started_ = false;
  GlName gl_;
};

}  // namespace fl
