// The interface part of a frame: each canvas's triangles from buffers of its own, sent again only
// when they changed, in few draw calls.
#include "platform/render/ui_pass.h"

#include <algorithm>
#include <cstddef>

#include "platform/render/atlas.h"
#include "platform/render/detail/render_pipeline.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/texture.h"

namespace fl {
namespace {

UiListBuilder registeredBuilder = nullptr;
RenderStatistics stats;

}  // namespace

void SetUiListBuilder(UiListBuilder build) { registeredBuilder = build; }

// Without a builder the list is cleared rather than begun again, so the previous triangles are
// forgotten as well and a later build starts with dirty segments.
void BuildUiPass(World& world, UiDrawList& out) {
  if (!registeredBuilder) return out.Clear();
  registeredBuilder(world, out);
}

const RenderStatistics& RenderStats() { return stats; }

// Looks the key up and, when it is new, makes a vertex array with its two buffers. They have no
// storage yet: room stays zero until SendUiSegment allocates it.
GlRenderer::UiBuffers& GlRenderer::UiBuffersFor(const void* key) {
  for (UiBuffers& b : uiBuffers_) {
    if (b.key == key) return b;
  }
  UiBuffers& b = uiBuffers_.emplace_back();
  b.key = key;
  glGenVertexArrays(1, &b.vao);
  glGenBuffers(1, &b.vbo);
  glGenBuffers(1, &b.ibo);
  // The vertex array must be bound first: it records the index buffer binding and, at each
  // glVertexAttribPointer call, the vertex buffer bound at that moment. DrawUi then needs to bind
  // only the vertex array.
  glBindVertexArray(b.vao);
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
  const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  // Normalized, so a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(UiVertex, color)));
  return b;
}

// Into the segment's own buffers: in place when they have room, else in larger ones with room to
// grow, so a label that gets longer does not make new buffers frame after frame.
void GlRenderer::SendUiSegment(UiBuffers& b, const UiSegment& segment) {
  const size_t vertexBytes = segment.vertexCount * sizeof(UiVertex), indexBytes = segment.indexCount * sizeof(uint32_t);
  const UiVertex* vertices = uiList_.vertices.data() + segment.firstVertex;
  const uint32_t* indices = uiList_.indices.data() + segment.firstIndex;
  // The index buffer binding belongs to the vertex array, so without this bind the index upload
  // would go to another segment's buffer.
  glBindVertexArray(b.vao);
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
  if (segment.vertexCount > b.vertexRoom) {
    // Half as much again: 100 vertices get room for 150, and the segment is then rewritten in
    // place until it passes 150. Room does not shrink while the entry lives.
    b.vertexRoom = segment.vertexCount + segment.vertexCount / 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.vertexRoom * sizeof(UiVertex)), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), vertices);
  if (segment.indexCount > b.indexRoom) {
    b.indexRoom = segment.indexCount + segment.indexCount / 2;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.indexRoom * sizeof(uint32_t)), nullptr,
                 GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), indices);
  ++stats.uiSegmentsSent;
  stats.uiBytesSent += vertexBytes + indexBytes;
}

// When the context is gone its names went with it, so they are only forgotten, not deleted.
// Emptying the list makes the next DrawUi build new buffers and fill them even for segments that
// are not dirty.
void GlRenderer::ReleaseUiBuffers(bool contextAlive) {
  if (contextAlive) {
    for (const UiBuffers& b : uiBuffers_) {
      const GLuint buffers[] = {b.vbo, b.ibo};
      glDeleteBuffers(2, buffers);
      glDeleteVertexArrays(1, &b.vao);
    }
  }
  uiBuffers_.clear();
}

// Works in two passes: the first brings every segment's buffers up to date and drops unused ones,
// the second draws the commands in list order, changing texture, sampler and blending only where
// they differ from the previous command.
void GlRenderer::DrawUi() {
  for (UiBuffers& b : uiBuffers_) b.used = false;
  // Segments that changed go to their buffers; a canvas no longer drawn gives its buffers back.
  for (UiSegment& segment : uiList_.segments) {
    // An empty segment does not mark its buffers as used, so those from an earlier frame are
    // released below.
    if (segment.indexCount == 0) continue;
    UiBuffers& b = UiBuffersFor(segment.key);
    // No room means the buffers were just made, so they need the triangles even when the list
    // calls the segment unchanged.
    const bool fresh = b.vertexRoom == 0;
    b.used = true;
    if (segment.dirty || fresh) SendUiSegment(b, segment);
    // Finish carries this flag over to the next frame, so an unchanged canvas would be sent again
    // every time if it stayed set.
    segment.dirty = false;
  }
  // Entries may change places here because they are found by key, not by position.
  const auto unused = std::partition(uiBuffers_.begin(), uiBuffers_.end(), [](const UiBuffers& b) { return b.used; });
  for (auto it = unused; it != uiBuffers_.end(); ++it) {
    const GLuint buffers[] = {it->vbo, it->ibo};
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &it->vao);
  }
  uiBuffers_.erase(unused, uiBuffers_.end());
  if (uiBuffers_.empty()) return glBindVertexArray(0);

  const GLuint atlas = Atlas::Get().GlId();
  const GlyphAtlas& glyphs = GlyphAtlas::Get();
  glBindFramebuffer(GL_FRAMEBUFFER, targets_.interface());
  glViewport(0, 0, targets_.width(), targets_.height());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // This blend takes colour already multiplied by its alpha, whereas the vertices carry straight
  // alpha, so the multiplication has to happen before blending.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(ui_.id);
  current_ = nullptr;
  glUniform2f(ui_.canvasSize, uiList_.canvasSize.x, uiList_.canvasSize.y);
  glUniform1i(ui_.texture, 0);
  glActiveTexture(GL_TEXTURE0);

  // These mirror the GL state on entry to the loop: blending was just enabled, and no sampler is
  // expected on unit 0. Texture name 0 is skipped below, so the first drawn command always binds
  // its texture.
  GLuint bound = 0, sampling = 0;
  bool blending = true;
  for (const UiSegment& segment : uiList_.segments) {
    if (segment.indexCount == 0) continue;
    glBindVertexArray(UiBuffersFor(segment.key).vao);
    for (uint32_t c = segment.firstCommand; c < segment.firstCommand + segment.commandCount; ++c) {
      const UiDrawCommand& cmd = uiList_.commands[c];
      if (cmd.indexCount == 0) continue;
      // A command's own texture wins over its glyph page, and the picture atlas serves when
      // neither is set.
      const GLuint texture = cmd.texture          ? cmd.texture->GlId()
                             : cmd.glyphPage >= 0 ? glyphs.GlId(cmd.glyphPage)
                                                  : atlas;
      if (texture == 0) continue;
      if (texture != bound) {
        glBindTexture(GL_TEXTURE_2D, texture);
        bound = texture;
      }
      // Large sprites keep their own mipmapped filtering; the atlas is sampled exactly or smoothly.
      const GLuint sampler = cmd.texture ? 0 : (cmd.smooth ? smoothSampler_ : exactSampler_);
      if (sampler != sampling) {
        glBindSampler(0, sampler);
        sampling = sampler;
      }
      // Equal values mean the state is the wrong way round: an opaque command while blending is
      // on, or a blended one while it is off.
      if (cmd.opaque == blending) {
        blending = !cmd.opaque;
        if (blending) {
          glEnable(GL_BLEND);
        } else {
          glDisable(GL_BLEND);
        }
      }
      if (cmd.clipped) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(cmd.scissor.x, cmd.scissor.y, cmd.scissor.width, cmd.scissor.height);
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      // The last argument is a byte offset into the segment's index buffer, so firstIndex 6 starts
      // at byte 24. It counts from the segment's first index, which SendUiSegment placed at offset
      // 0.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(static_cast<uintptr_t>(cmd.firstIndex) * sizeof(uint32_t)));
    }
  }
  // The last command may have left any of these changed. A sampler still bound to unit 0 would
  // override the filtering of textures drawn there later.
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBindSampler(0, 0);
  glBindVertexArray(0);
}

}  // namespace fl
