#pragma once
// Drawing a world into a display: its active camera's view of the 3D scene, then its canvases.
//
//   InstallRenderer(world, display);   // once, after display.Open(); adds the Draw system
//   ... each frame: world.Frame(dt); display.Present(); display.LimitFrame();
#include <cstdint>

namespace fl {

class Display;
class World;

// Adds the system that draws every frame in the Draw phase. The display must stay open while it
// is installed (a closed display makes the system draw nothing).
void InstallRenderer(World& world, Display& display);
void UninstallRenderer(World& world);
// Draws one frame now, as the Draw system does. False when there is no display to draw into.
bool RenderFrame(World& world);
// What drawing has sent to the GPU so far, in every world (for tests and benchmarks).
struct RenderStatistics {
  uint64_t uiSegmentsSent = 0;  // the interface's segments (one a canvas) whose triangles were sent
  uint64_t uiBytesSent = 0;     // their vertices and indices
};
const RenderStatistics& RenderStats();

// Waits until the GPU has drawn everything asked of it so far: a software renderer may still be
// drawing a frame that was handed over. Does nothing without a GL context.
void FinishDrawing();

}  // namespace fl
