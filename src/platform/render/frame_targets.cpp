/*
 * Keeps the off-screen framebuffers a frame is drawn into and remakes them when the size, the
 * quality or the GL context changes. Ensure builds the frame target with colour and depth, then a
 * second framebuffer on the same colour texture without depth, then, except at quality 1, a
 * separate scene target at half size or with several samples per pixel. Only a refused frame
 * target makes it fail; the other two are dropped when incomplete. Release frees everything and is
 * also the first step of each rebuild.
 */
#include "platform/render/detail/frame_targets.h"

#include <algorithm>
#include <cmath>

namespace fl {
namespace {

GlName MakeRenderbuffer(GLenum format, int w, int h, int samples) {
  GlName rb{0, GlContextGeneration()};
  glGenRenderbuffers(1, &rb.id);
  glBindRenderbuffer(GL_RENDERBUFFER, rb.id);
  if (samples > 1) {
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, w, h);
  } else {
    glRenderbufferStorage(GL_RENDERBUFFER, format, w, h);
  }
  return rb;
}

void DeleteRenderbuffer(GlName& rb) {
  // An id from a context that is gone may name another object in the present one, so only a valid
  // name is deleted; either way it is forgotten.
  if (rb.Valid()) glDeleteRenderbuffers(1, &rb.id);
  rb = {};
}

void DeleteFramebuffer(GlName& fb) {
  if (fb.Valid()) glDeleteFramebuffers(1, &fb.id);
  fb = {};
}

// Asks about the framebuffer bound at that moment, so it must run before another is bound.
bool Complete() { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

}  // namespace

FrameTargets::~FrameTargets() { Release(); }

void FrameTargets::Release() {
  DeleteFramebuffer(frameFbo_);
  DeleteFramebuffer(interfaceFbo_);
  DeleteFramebuffer(sceneFbo_);
  if (frameColor_.Valid()) glDeleteTextures(1, &frameColor_.id);
  frameColor_ = {};
  DeleteRenderbuffer(frameDepth_);
  // samples_ still describes the old scene colour here and tells whether it is a renderbuffer or a
  // texture, so Ensure may change it only after Release.
  if (samples_ > 1) {
    DeleteRenderbuffer(sceneColor_);
  } else if (sceneColor_.Valid()) {
    glDeleteTextures(1, &sceneColor_.id);
  }
  sceneColor_ = {};
  DeleteRenderbuffer(sceneDepth_);
  width_ = height_ = 0;
  quality_ = -1;
}

bool FrameTargets::Ensure(int w, int h, int quality) {
  w = std::max(1, w);
  h = std::max(1, h);
  // A lost context makes frameFbo_ invalid, so the same size and quality still lead to a rebuild.
  if (frameFbo_.Valid() && w == width_ && h == height_ && quality == quality_) return true;
  Release();
  width_ = w;
  height_ = h;
  quality_ = quality;

  frameFbo_ = {0, GlContextGeneration()};
  glGenFramebuffers(1, &frameFbo_.id);
  glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_.id);
  frameColor_ = {0, GlContextGeneration()};
  glGenTextures(1, &frameColor_.id);
  glBindTexture(GL_TEXTURE_2D, frameColor_.id);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, w, h);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameColor_.id, 0);
  frameDepth_ = MakeRenderbuffer(GL_DEPTH_COMPONENT24, w, h, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, frameDepth_.id);
  if (!Complete()) {
    Release();
    return false;
  }
  interfaceFbo_ = {0, GlContextGeneration()};
  glGenFramebuffers(1, &interfaceFbo_.id);
  glBindFramebuffer(GL_FRAMEBUFFER, interfaceFbo_.id);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameColor_.id, 0);
  if (!Complete()) DeleteFramebuffer(interfaceFbo_);  // the interface then draws into the frame target

  sceneWidth_ = w;
  sceneHeight_ = h;
  samples_ = 0;
  if (quality == 1) return true;
  if (quality == 0) {
    // Half the size each way: the scale-up is then an exact doubling, whose nearest-texel fetch
    // is a fraction of the cost of a filtered one.
    sceneWidth_ = std::max(1, (w + 1) / 2);
    // Rounded up, so an odd height of 721 gives 361 and a height of 1 stays 1.
    sceneHeight_ = std::max(1, (h + 1) / 2);
  } else {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Every quality other than 0 and 1 ends up here, with four samples or as many as GL offers
    // below that.
    samples_ = std::min(4, static_cast<int>(most));
    if (samples_ < 2) {
      samples_ = 0;
      return true;  // no multisampling here: high draws like medium
    }
  }
  sceneFbo_ = {0, GlContextGeneration()};
  glGenFramebuffers(1, &sceneFbo_.id);
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_.id);
  if (samples_ > 1) {
    sceneColor_ = MakeRenderbuffer(GL_RGBA8, sceneWidth_, sceneHeight_, samples_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor_.id);
  } else {
    // A texture, so that drawing it scaled up is an ordinary textured triangle.
    sceneColor_ = {0, GlContextGeneration()};
    glGenTextures(1, &sceneColor_.id);
    glBindTexture(GL_TEXTURE_2D, sceneColor_.id);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, sceneWidth_, sceneHeight_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor_.id, 0);
  }
  // Depth takes the size and sample count of the colour, because a framebuffer with mixed sample
  // counts is incomplete.
  sceneDepth_ = MakeRenderbuffer(GL_DEPTH_COMPONENT24, sceneWidth_, sceneHeight_, samples_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_.id);
  if (!Complete()) {
    // A refused scene target is no failure: the sizes go back to the full frame and samples_ to 0,
    // the same state that quality 1 leaves.
    DeleteFramebuffer(sceneFbo_);
    if (samples_ > 1) {
      DeleteRenderbuffer(sceneColor_);
    } else if (sceneColor_.Valid()) {
      glDeleteTextures(1, &sceneColor_.id);
    }
    sceneColor_ = {};
    DeleteRenderbuffer(sceneDepth_);
    sceneWidth_ = w;
    sceneHeight_ = h;
    samples_ = 0;
  }
  return true;
}

}  // namespace fl
