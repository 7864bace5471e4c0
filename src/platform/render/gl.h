#pragma once
// The one place that includes the OpenGL ES 3.0 header. GL objects remember the context they
// were made in: a Display opened again gets a fresh context and everything is uploaded anew.
#include <GLES3/gl3.h>

#include <cstdint>

namespace fl {

// Bumped each time a GL context is made current for the first time; 0 while there is none.
uint32_t GlContextGeneration();
bool GlContextAlive();
void GlContextBegan();
void GlContextEnded();

// A GL object name tagged with the context it belongs to.
struct GlName {
  GLuint id = 0;
  uint32_t generation = 0;
  bool Valid() const { return id != 0 && generation == GlContextGeneration() && GlContextAlive(); }
};

}  // namespace fl
