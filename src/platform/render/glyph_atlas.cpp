/*
 * Packs glyph bitmaps into texture pages, row by row in shelves, and hands out slots that tell
 * where each one sits. A slot counts only while its page is open and carries the same stamp, so
 * emptying a page makes its old slots lapse without visiting them. Place finds room, Write sends
 * the pixels, and Use marks the page as drawn in the present frame, which keeps RoomFor from
 * emptying it. When no page may be emptied, StartOver closes them all and raises the epoch.
 */
#include "platform/render/glyph_atlas.h"

#include <algorithm>

#include "platform/render/detail/gl.h"

namespace fl {
namespace {

// Empty pixels right of and below each block, so that linear filtering does not pull in a
// neighbour.
constexpr int kPagePadding = 1;
constexpr int kPageWhite = 4;

// One channel, read back as (c, c, c, c): white at that coverage, premultiplied.
GLuint NewPageTexture() {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::kPageSize, GlyphAtlas::kPageSize);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
  return id;
}

// No ink anywhere: a page taken again must not show what it held before between its new blocks.
void ClearPage(GLuint texture) {
  // This can run in the middle of drawing, so the draw framebuffer, clear colour and scissor test
  // are read first and put back afterwards.
  GLint drawBound = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawBound);
  GLfloat clearColor[4] = {0, 0, 0, 0};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
  const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
  if (scissored) glEnable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawBound));
  glDeleteFramebuffers(1, &fbo);
}

void UploadCoverage(GLuint texture, int x, int y, int w, int h, const uint8_t* rows, int pitch) {
  glBindTexture(GL_TEXTURE_2D, texture);
  // By default GL expects each row to start on a multiple of 4 bytes: rows 7 bytes apart would be
  // read as if they were 8 apart.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RED, GL_UNSIGNED_BYTE, rows);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace

GlyphAtlas& GlyphAtlas::Get() {
  static GlyphAtlas atlas;
  return atlas;
}

void GlyphAtlas::Prepare() {
  if (!GlContextAlive()) return;
  for (const Page& page : pages_) {
    // Placed without a display, or in a context that is gone: nothing of it is on this GPU.
    if (page.open && !page.gl.Valid()) return StartOver();
  }
}

void GlyphAtlas::BeginFrame() {
  ++frame_;
  // Page 0 is left out and stays open however long it is idle. Other pages give their texture back
  // when closed.
  for (size_t i = 1; i < pages_.size(); ++i) {
    Page& page = pages_[i];
    if (page.open && frame_ - page.lastUsed > kIdleFrames) Close(page);
  }
}

void GlyphAtlas::Open(Page& page) {
  page.open = true;
  // The new stamp makes every slot handed out on this page before fail Holds.
  page.stamp = nextStamp_++;
  // The first shelf begins beside the white block, 4 + 1 = 5 pixels in, and is at least 5 high.
  page.shelfX = kPageWhite + kPagePadding;
  page.shelfY = 0;
  page.shelfHeight = kPageWhite + kPagePadding;
  page.held = 0;
  page.lastUsed = frame_;
  if (!GlContextAlive()) return;  // no display: places are kept for layout, pixels are not needed
  if (!page.gl.Valid()) page.gl = {NewPageTexture(), GlContextGeneration()};
  ClearPage(page.gl.id);
  const uint8_t white[kPageWhite * kPageWhite] = {255, 255, 255, 255, 255, 255, 255, 255,
                                                  255, 255, 255, 255, 255, 255, 255, 255};
  UploadCoverage(page.gl.id, 0, 0, kPageWhite, kPageWhite, white, kPageWhite);
}

void GlyphAtlas::Close(Page& page) {
  if (page.gl.Valid()) glDeleteTextures(1, &page.gl.id);
  page = Page{};
}

void GlyphAtlas::StartOver() {
  for (Page& page : pages_) Close(page);
  ++epoch_;
}

int GlyphAtlas::pageCount() const {
  return static_cast<int>(std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.open; }));
}

// Has a side effect: when the block fits only below the present shelf, a new shelf is begun there.
// After a 10 x 12 glyph on a fresh page, shelfX is 5 + 11 = 16 and the shelf is 13 high, so the
// next one starts at y 13.
bool GlyphAtlas::FitsOn(Page& page, int pw, int ph) {
  if (page.shelfX + pw <= kPageSize && page.shelfY + std::max(page.shelfHeight, ph) <= kPageSize) return true;
  if (page.shelfY + page.shelfHeight + ph > kPageSize) return false;
  page.shelfY += page.shelfHeight;
  page.shelfX = 0;
  page.shelfHeight = 0;
  return true;
}

GlyphAtlas::Page* GlyphAtlas::RoomFor(int pw, int ph) {
  // A page that nothing holds any more and nothing drew this frame is as good as a new one, and
  // better emptied than filled up further.
  const auto idle = [this](const Page& p) { return p.open && p.lastUsed < frame_; };
  for (Page& page : pages_) {
    if (page.open && !(idle(page) && page.held == 0) && FitsOn(page, pw, ph)) return &page;
  }
  for (Page& page : pages_) {
    if (idle(page) && page.held == 0) {
      Open(page);
      return &page;
    }
  }
  for (Page& page : pages_) {
    if (!page.open) {
      Open(page);
      return &page;
    }
  }
  // Every page is open: empty the one idle longest (the fewest holders among equals).
  Page* chosen = nullptr;
  for (Page& page : pages_) {
    // Pages used this frame are passed over, since what is being drawn refers to them. A last use
    // in frame 5 is chosen before one in frame 7 whatever the holders; at equal frames, 1 holder
    // is chosen before 3.
    if (!idle(page)) continue;
    if (!chosen || page.lastUsed < chosen->lastUsed ||
        (page.lastUsed == chosen->lastUsed && page.held < chosen->held)) {
      chosen = &page;
    }
  }
  if (chosen) Open(*chosen);
  return chosen;
}

bool GlyphAtlas::Place(int w, int h, GlyphSlot& slot) {
  // The old place is given up first, so a glyph placed again counts once and a failed call leaves
  // an empty slot.
  Release(slot);
  const int pw = w + kPagePadding, ph = h + kPagePadding;
  if (w <= 0 || h <= 0 || pw > kPageSize || ph > kPageSize) return false;
  Page* page = RoomFor(pw, ph);
  if (!page) {
    StartOver();  // the frame itself needs every page: everything is placed anew from here on
    page = RoomFor(pw, ph);
    if (!page) return false;
  }
  slot = {static_cast<int>(page - pages_.data()), page->stamp, page->shelfX, page->shelfY};
  page->shelfX += pw;
  page->shelfHeight = std::max(page->shelfHeight, ph);
  page->lastUsed = frame_;
  ++page->held;
  return true;
}

bool GlyphAtlas::Holds(const GlyphSlot& slot) const {
  if (slot.page < 0 || slot.page >= static_cast<int>(pages_.size())) return false;
  const Page& page = pages_[static_cast<size_t>(slot.page)];
  return page.open && page.stamp == slot.stamp;
}

void GlyphAtlas::Use(const GlyphSlot& slot) {
  if (Holds(slot)) UsePage(slot.page);
}

void GlyphAtlas::UsePage(int page) {
  if (page >= 0 && page < static_cast<int>(pages_.size())) pages_[static_cast<size_t>(page)].lastUsed = frame_;
}

void GlyphAtlas::Release(GlyphSlot& slot) {
  // A slot whose page was emptied since must not lower the count of the new content.
  if (Holds(slot)) --pages_[static_cast<size_t>(slot.page)].held;
  slot = {};
}

void GlyphAtlas::Write(const GlyphSlot& slot, int w, int h, const uint8_t* rows, int pitch) {
  if (!Holds(slot)) return;
  const Page& page = pages_[static_cast<size_t>(slot.page)];
  // Without a GL texture the place stands but the pixels are dropped; Prepare starts over once a
  // context exists, so glyphs are placed and sent again.
  if (page.gl.Valid()) UploadCoverage(page.gl.id, slot.x, slot.y, w, h, rows, pitch);
}

// Returns 0 when there is no texture to bind: the page is out of range, closed, or belongs to a
// context that is gone.
uint32_t GlyphAtlas::GlId(int page) const {
  if (page < 0 || page >= static_cast<int>(pages_.size())) return 0;
  const Page& p = pages_[static_cast<size_t>(page)];
  return p.open && p.gl.Valid() ? p.gl.id : 0;
}

}  // namespace fl
