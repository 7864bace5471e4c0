/*
 * Counts GL contexts and notes whether one is alive, so that GlName can recognise stale names.
 */
#include "platform/render/detail/gl.h"

namespace fl {
namespace {

uint32_t gGeneration = 0;
bool gAlive = false;

}  // namespace

uint32_t GlContextGeneration() { return gGeneration; }

bool GlContextAlive() { return gAlive; }

void GlContextBegan() {
  ++gGeneration;
  gAlive = true;
}

void GlContextEnded() { gAlive = false; }

}  // namespace fl
