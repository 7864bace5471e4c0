// Start to first frame: opens the off-screen display, draws one frame of a canvas with a label,
// and exits. Measure it from outside: /usr/bin/time -v startup_probe
#include <cstdio>

#include "platform/core/world.h"
#include "platform/render/display.h"
#include "platform/render/gl_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_events.h"

int main() {
  fl::Display display;
  fl::DisplayOptions options;
  options.offscreen = true;
  const std::string problem = display.Open(options);
  if (!problem.empty()) {
    std::fprintf(stderr, "startup_probe: %s\n", problem.c_str());
    return 1;
  }
  fl::World world;
  fl::InstallUi(world);
  fl::InstallRenderer(world, display);
  fl::SceneObject& canvas = world.CreateObject("Canvas");
  canvas.EnsureRect();
  canvas.AddComponent<fl::Canvas>();
  fl::SceneObject& title = canvas.AddChild("Title");
  title.EnsureRect().sizeDelta = {1200, 200};
  fl::Label& label = title.AddComponent<fl::Label>();
  label.text = "flatlife";
  label.fontSize = 96;
  label.alignment = fl::TextAnchor::MiddleCenter;
  world.Frame(1.0 / 60);
  display.Present();
  fl::FinishDrawing();
  return 0;
}
