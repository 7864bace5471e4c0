// The interface part of a frame: the canvases' triangles, usually in one draw call.
#include "platform/render/ui_pass.h"

#include "platform/render/atlas.h"
#include "platform/render/detail/render_pipeline.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/texture.h"

namespace fl {
namespace {

UiListBuilder registeredBuilder = nullptr;

}  // namespace

void SetUiListBuilder(UiListBuilder build) { registeredBuilder = build; }

void BuildUiPass(World& world, UiDrawList& out) {
  if (!registeredBuilder) return out.Clear();
  registeredBuilder(world, out);
}

void GlRenderer::DrawUi() {
  if (uiList_.indices.empty()) return;
  const GLuint atlas = Atlas::Get().GlId();
  const GlyphAtlas& glyphs = GlyphAtlas::Get();

  glBindFramebuffer(GL_FRAMEBUFFER, targets_.interface());
  glViewport(0, 0, targets_.width(), targets_.height());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(ui_.id);
  current_ = nullptr;
  glUniform2f(ui_.canvasSize, uiList_.canvasSize.x, uiList_.canvasSize.y);
  glUniform1i(ui_.texture, 0);
  glActiveTexture(GL_TEXTURE0);

  glBindVertexArray(uiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiList_.vertices.size() * sizeof(UiVertex)),
               uiList_.vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiList_.indices.size() * sizeof(uint32_t)),
               uiList_.indices.data(), GL_STREAM_DRAW);

  GLuint bound = 0, sampling = 0;
  bool blending = true;
  for (const UiDrawCommand& cmd : uiList_.commands) {
    if (cmd.indexCount == 0) continue;
    const GLuint texture = cmd.texture ? cmd.texture->GlId() : cmd.glyphPage >= 0 ? glyphs.GlId(cmd.glyphPage) : atlas;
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
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(cmd.firstIndex) * sizeof(uint32_t)));
  }
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBindSampler(0, 0);
  glBindVertexArray(0);
}

}  // namespace fl
