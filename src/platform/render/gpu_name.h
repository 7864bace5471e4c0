#pragma once
// Names of GPU objects as the engine hands them out: plain integers tagged with the GL context
// they were made in. A Display opened again gets a fresh context, so a name from an older one is
// no longer valid and everything is uploaded anew. Only the renderer's own files speak GL itself.
#include <cstdint>

namespace fl {

// Bumped each time a GL context is made current for the first time; 0 while there is none.
uint32_t GlContextGeneration();
bool GlContextAlive();
void GlContextBegan();
void GlContextEnded();

// A GL object name tagged with the context it belongs to.
struct GlName {
  uint32_t id = 0;
  uint32_t generation = 0;
  bool Valid() const { return id != 0 && generation == GlContextGeneration() && GlContextAlive(); }
};

}  // namespace fl
