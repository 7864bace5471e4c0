#pragma once
// The interface's pictures: one RGBA texture with the small sprites and a patch of white for plain
// colour, so that pictures draw with one texture and usually one call (text has its own atlas of
// one channel, glyph_atlas.h). Pixels are premultiplied. The sprites are a fixed set, so it
// rarely fills; when it does it doubles in size, keeping everything where it was; only when even
// the largest size is full does it start over: epoch() changes and every sprite placed before
// is placed again on its next use.
#include <cstdint>

#include "platform/core/math.h"
#include "platform/render/gpu_name.h"
#include "platform/render/image_data.h"

namespace fl {

class Atlas {
 public:
  // It starts small and doubles when it fills up, up to the largest size (or the largest texture
  // the GPU takes, if that is smaller).
  static constexpr int kFirstSize = 1024;
  static constexpr int kLargestSize = 8192;
  static Atlas& Get();
  int size() const { return size_; }

  uint64_t epoch() const { return epoch_; }
  // Changes whenever texture coordinates made before are no longer right: the atlas started over
  // (places changed) or grew (the same places are a smaller share of it).
  uint64_t layoutStamp() const { return layoutStamp_; }
  // Makes the texture in the current GL context before anything is laid out for a frame (a new
  // context starts the atlas over).
  void Prepare();
  uint32_t GlId() const { return gl_.Valid() ? gl_.id : 0; }

  // Room for a w x h block; false when even an empty atlas could not hold it.
  bool Place(int w, int h, int& x, int& y);
  // A picture with a one-pixel border repeating its edge (so filtering never bleeds in its
  // neighbours); the block must be two pixels larger than the picture each way.
  void WritePicture(int x, int y, const ImageData& image);
  // Centre of the white patch, in texels.
  static Vec2 WhiteTexel() { return {2, 2}; }

 private:
  Atlas() = default;
  void Reset();
  void MakeTexture();
  // Doubles the size, the texture's old contents copied into the new one; false at the largest.
  bool Grow();
  // Moves on to a shelf with room for a pw x ph block, growing as needed; false if none has.
  bool FindRoom(int pw, int ph);
  int LargestSize() const;
  void Upload(int x, int y, int w, int h, const uint8_t* rgba);

  int size_ = kFirstSize;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  uint64_t epoch_ = 1;
  uint64_t layoutStamp_ = 1;
  bool started_ = false;
  GlName gl_;
};

}  // namespace fl
