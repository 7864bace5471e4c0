#pragma once
// Where a frame is drawn: the 3D scene into a target of its own when the quality level asks for a
// smaller one (low) or multisampling (high), then everything ends in the frame target, which also
// keeps the last frame for screenshots.
#include "platform/render/detail/gl.h"

namespace fl {

class FrameTargets {
 public:
  ~FrameTargets();
  // Makes or remakes the targets for this size and quality; false if GL refuses them.
  bool Ensure(int width, int height, int quality);
  void Release();

  GLuint frame() const { return frameFbo_.id; }
  // The frame's colour alone, for the interface: with no depth buffer attached, a software
  // renderer drops whatever an opaque panel covers instead of drawing it and then over it.
  GLuint interface() const { return interfaceFbo_.id ? interfaceFbo_.id : frameFbo_.id; }
  GLuint scene() const { return sceneFbo_.id ? sceneFbo_.id : frameFbo_.id; }
  bool separateScene() const { return sceneFbo_.id != 0; }
  int width() const { return width_; }
  int height() const { return height_; }
  int sceneWidth() const { return sceneWidth_; }
  int sceneHeight() const { return sceneHeight_; }
  int samples() const { return samples_; }
  // The smaller scene's colour as a texture, to be drawn scaled up (low quality); 0 otherwise.
  GLuint sceneTexture() const { return samples_ == 0 ? sceneColor_.id : 0; }

 private:
  int width_ = 0, height_ = 0, quality_ = -1;
  int sceneWidth_ = 0, sceneHeight_ = 0, samples_ = 0;
  GlName frameFbo_, frameColor_, frameDepth_, interfaceFbo_;
  GlName sceneFbo_, sceneColor_, sceneDepth_;
};

}  // namespace fl
