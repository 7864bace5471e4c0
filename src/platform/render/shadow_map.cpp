/*
 * Owns a square depth texture and the framebuffer that draws into it. Ensure must succeed before
 * Begin, which binds and clears the map for the casters; ShadowLookup then gives the matrix that
 * finds a point in it. Both handles carry the context generation they were made in, and Release
 * deletes just those that still pass Valid().
 */
#include "platform/render/detail/shadow_map.h"

#include <utility>

#include <glm/gtc/matrix_transform.hpp>

namespace fl {

ShadowMap::~ShadowMap() { Release(); }

// The handles are taken out of the other map, so the GL objects have one owner and are not deleted
// twice.
ShadowMap::ShadowMap(ShadowMap&& other) noexcept
    : viewProjection(other.viewProjection),
      lookup(other.lookup),
      fbo_(std::exchange(other.fbo_, {})),
      texture_(std::exchange(other.texture_, {})),
      size_(std::exchange(other.size_, 0)) {}

ShadowMap& ShadowMap::operator=(ShadowMap&& other) noexcept {
  // Without this, assigning a map to itself would release its own objects.
  if (this == &other) return *this;
  Release();
  viewProjection = other.viewProjection;
  lookup = other.lookup;
  fbo_ = std::exchange(other.fbo_, {});
  texture_ = std::exchange(other.texture_, {});
  size_ = std::exchange(other.size_, 0);
  return *this;
}

void ShadowMap::Release() {
  if (fbo_.Valid()) glDeleteFramebuffers(1, &fbo_.id);
  if (texture_.Valid()) glDeleteTextures(1, &texture_.id);
  fbo_ = texture_ = {};
  size_ = 0;
}

bool ShadowMap::Ensure(int wanted) {
  // Another size needs a new texture, since storage from glTexStorage2D cannot be resized.
  if (fbo_.Valid() && size_ == wanted) return true;
  Release();
  texture_ = {0, GlContextGeneration()};
  glGenTextures(1, &texture_.id);
  glBindTexture(GL_TEXTURE_2D, texture_.id);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, wanted, wanted);
  // Linear filtering of a compared depth: four neighbours weighed, so shadow edges come soft.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Sampling gives the result of "reference <= stored depth" instead of the depth: 1 where nothing
  // nearer the light was drawn, 0 behind a caster.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  fbo_ = {0, GlContextGeneration()};
  glGenFramebuffers(1, &fbo_.id);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_.id);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_.id, 0);
  // There is no colour attachment, so colour output and reads are turned off.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Release();
    return false;
  }
  // Set after the completeness check; a failed attempt leaves size 0 and no handles.
  size_ = wanted;
  return true;
}

// Leaves the framebuffer and viewport set to the map; whoever draws elsewhere next must set their
// own.
void ShadowMap::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_.id);
  glViewport(0, 0, size_, size_);
  glClearDepthf(1);
  // glClear obeys the depth mask: with writes left off by earlier drawing, the old depths would
  // stay.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

Mat4 ShadowLookup(const Mat4& viewProjection) {
  // Maps clip space -1..1 to the 0..1 of texture coordinates and depth. The scale acts first, then
  // the shift: -1 gives -0.5 + 0.5 = 0, and 1 gives 1.
  const Mat4 bias = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
  return bias * viewProjection;
}

}  // namespace fl
