#pragma once
// A shadow map: the depth of the shadow casters seen from a light, kept in a depth texture that
// the surface shaders read with a hardware compare (one filtered fetch tells how lit a point is).
#include "platform/core/math.h"
#include "platform/render/detail/gl.h"

namespace fl {

class ShadowMap {
 public:
  ~ShadowMap();
  ShadowMap() = default;
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;
  ShadowMap(ShadowMap&& other) noexcept;
  ShadowMap& operator=(ShadowMap&& other) noexcept;

  // Makes the texture and its framebuffer at this size (square); false if GL refuses them.
  bool Ensure(int size);
  void Release();
  // Binds its framebuffer and clears it, ready for the casters.
  void Begin() const;

  GLuint texture() const { return texture_.id; }
  int size() const { return size_; }
  bool ready() const { return fbo_.Valid(); }

  Mat4 viewProjection{1};  // world to the light's clip space
  Mat4 lookup{1};          // world to the map's texture coordinates and depth

 private:
  GlName fbo_, texture_;
  int size_ = 0;
};

// From a light's clip space to texture coordinates and a depth of 0 to 1.
Mat4 ShadowLookup(const Mat4& viewProjection);

}  // namespace fl
