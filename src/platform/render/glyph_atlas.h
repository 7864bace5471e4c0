#pragma once
// Where the ink of text lives on the GPU: pages of one channel (coverage), read as white with that
// alpha, each with a patch of full coverage that plain colour can draw from as well. A label's
// composed block or a 3D text's glyph holds a slot on a page. Pages are few and of one size, so
// memory is bounded: when a new block finds no room, a page that nothing drew this frame is
// emptied for it (its holders place themselves again when they are next drawn), and a page that
// nothing has drawn for a while is let go altogether. Only when every page is needed by the frame
// itself does everything start over (epoch() changes).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/gpu_name.h"

namespace fl {

// A block held on a page: valid while the page has not been emptied since it was placed.
struct GlyphSlot {
  int page = -1;
  uint64_t stamp = 0;  // the page's fill it was placed in; 0 for none
  int x = 0, y = 0;    // top-left texel
};

class GlyphAtlas {
 public:
  static constexpr int kPageSize = 2048;
  static constexpr int kMostPages = 4;
  // A page nothing has drawn from for this many frames is let go (the first page stays).
  static constexpr uint64_t kIdleFrames = 600;
  static GlyphAtlas& Get();

  // Makes the pages' textures in the current GL context; a new context starts everything over.
  void Prepare();
  // A frame is being drawn: what is used from here on is in use, and long-idle pages go.
  void BeginFrame();
  uint64_t epoch() const { return epoch_; }

  // Room for a w x h block; `slot` is released first (its room freed when nothing else holds its
  // page). False when no page can hold it.
  bool Place(int w, int h, GlyphSlot& slot);
  bool Holds(const GlyphSlot& slot) const;
  // The slot (or anything on the page) is drawn this frame: its page is not emptied before the
  // frame is done.
  void Use(const GlyphSlot& slot);
  void UsePage(int page);
  // The holder no longer needs the slot.
  void Release(GlyphSlot& slot);
  // Coverage rows into a held slot.
  void Write(const GlyphSlot& slot, int w, int h, const uint8_t* rows, int pitch);

  uint32_t GlId(int page) const;
  static Vec2 WhiteTexel() { return {2, 2}; }
  static float TexelSize() { return 1.0f / static_cast<float>(kPageSize); }
  // Pages that exist now, and the bytes their textures take.
  int pageCount() const;
  size_t Bytes() const { return static_cast<size_t>(pageCount()) * kPageSize * kPageSize; }

 private:
  struct Page {
    bool open = false;
    uint64_t stamp = 0;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    int held = 0;  // slots placed in this fill and not released
    uint64_t lastUsed = 0;
    GlName gl;
  };
  GlyphAtlas() = default;
  void Open(Page& page);
  void Close(Page& page);
  void StartOver();
  bool FitsOn(Page& page, int pw, int ph);
  Page* RoomFor(int pw, int ph);

  std::vector<Page> pages_ = std::vector<Page>(kMostPages);
  uint64_t frame_ = 0;
  uint64_t nextStamp_ = 1;
  uint64_t epoch_ = 1;
};

}  // namespace fl
