// The windows: white frames on the walls around panes that show the sky, which the clock dresses
// for day and night.
#include <string>

#include "assembly/flat.h"
#include "kit/flat_build.h"
#include "platform/core/object.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"

namespace fl::flat {
namespace {

// The window's origin is the middle of the opening and -Z is the room side. The bars lie outside
// the glass, and the top one is longer by two bar widths to close the corners.
void Frame(SceneObject& window, const Vec2& size, const Flat& f) {
  const float bar = 0.06f, depth = 0.05f;
  const float w = size.x / 2, h = size.y / 2;
  const MaterialPtr& white = f.s.white;
  Model m;
  m.Box(white, {0, h + bar / 2, -depth / 2}, {size.x + 2 * bar, bar, depth});
  m.Box(white, {-w - bar / 2, 0, -depth / 2}, {bar, size.y, depth});
  m.Box(white, {w + bar / 2, 0, -depth / 2}, {bar, size.y, depth});
  m.Box(white, {0, 0, -depth / 2}, {0.04f, size.y, 0.03f});
  // Its top meets the lower edge of the opening, and it reaches 0.18 into the room.
  m.Box(white, {0, -h - 0.025f, -0.09f}, {size.x + 0.24f, 0.05f, 0.18f});  // the sill
  m.Build(window.AddChild("Frame"), std::string(window.name()) + "Frame");
}

}  // namespace

void BuildWindows(Flat& f) {
  for (const WindowPlan& plan : kWindows) {
    SceneObject& window = f.root->AddChild(plan.name);
    window.SetLocalPosition(plan.position);
    window.SetLocalEulerAngles({0, plan.yaw, 0});
    // WithWindow cuts the wall from the same plan, so hole, pane and light opening keep one size.
    SceneObject& pane = Shape(window, "Pane", meshes::Quad(plan.size), {0, 0, -0.004f}, f.s.glass);
    f.windows.push_back(pane.GetComponent<MeshRenderer>());
    pane.AddComponent<LightOpening>([&](LightOpening& o) { o.size = plan.size; });
    Frame(window, plan.size, f);
  }
}

}  // namespace fl::flat
