#pragma once
// Drawing a world into a display: its active camera's view of the 3D scene, then its canvases.
//
//   InstallRenderer(world, display);   // once, after display.Open(); adds the Draw system
//   ... each frame: world.Frame(dt); display.Present(); display.LimitFrame();
namespace fl {

class Display;
class World;

// Adds the system that draws every frame in the Draw phase. The display must stay open while it
// is installed (a closed display makes the system draw nothing).
void InstallRenderer(World& world, Display& display);
void UninstallRenderer(World& world);
// Draws one frame now, as the Draw system does. False when there is no display to draw into.
bool RenderFrame(World& world);
// Waits until the GPU has drawn everything asked of it so far: a software renderer may still be
// drawing a frame that was handed over. Does nothing without a GL context.
void FinishDrawing();

}  // namespace fl
