// Frame cost of drawing the flat with a busy interface, off-screen on whatever GL is here (Mesa's
// software renderer on a machine without a GPU): 200 meshes (furniture-like: half boxes, a third
// cylinders, a sixth spheres, default tessellation) under 1,000 UI elements, a third of them
// labels, at 1280 x 720. Each frame ends with FinishDrawing, so the time is the drawing's, not a queue's.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_events.h"

namespace fl {
namespace {

void BuildFlat(World& world) {
  SceneObject& camera = world.CreateObject("Camera");
  camera.SetPosition({0, 1.6f, -7});
  camera.SetEulerAngles({12, 0, 0});
  camera.AddComponent<Camera>();
  SceneObject& sun = world.CreateObject("Sun");
  sun.SetEulerAngles({50, 30, 0});
  sun.AddComponent<Light>();
  const MeshPtr box = meshes::Box({0.6f, 0.6f, 0.6f}), cylinder = meshes::Cylinder(0.3f, 0.8f),
                sphere = meshes::Sphere(0.35f);
  const MeshPtr shapes[6] = {box, box, box, cylinder, cylinder, sphere};
  MaterialPtr materials[8];
  for (int i = 0; i < 8; ++i) {
    materials[i] = Material::Create("Bench" + std::to_string(i), Color(0.3f + 0.08f * i, 0.5f, 0.9f - 0.08f * i, 1));
  }
  SceneObject& floor = world.CreateObject("Floor");
  MeshRenderer& floorRenderer = floor.AddComponent<MeshRenderer>();
  floorRenderer.SetMesh(meshes::Plane({20, 20}));
  floorRenderer.SetSharedMaterial(materials[0]);
  for (int i = 1; i < 200; ++i) {
    SceneObject& o = world.CreateObject("Thing" + std::to_string(i));
    o.SetPosition({static_cast<float>(i % 20) * 0.8f - 7.6f, 0.4f + static_cast<float>(i / 100),
                   static_cast<float>((i / 20) % 5) * 1.5f});
    MeshRenderer& r = o.AddComponent<MeshRenderer>();
    r.SetMesh(shapes[i % 6]);
    r.SetSharedMaterial(materials[i % 8]);
  }
}

// 50 rows of 20 cells: each cell a panel image, a third of them with a label on top.
std::vector<Label*> BuildInterface(World& world) {
  std::vector<Label*> labels;
  SceneObject& root = world.CreateObject("Canvas");
  root.EnsureRect();
  root.AddComponent<Canvas>();
  int made = 0;
  for (int row = 0; made < 1000; ++row) {
    for (int col = 0; col < 20 && made < 1000; ++col) {
      const bool withLabel = made % 3 == 2;
      SceneObject& cell = root.AddChild("Cell");
      RectTransform& r = cell.EnsureRect();
      r.anchorMin = r.anchorMax = {0, 1};
      r.pivot = {0, 1};
      r.anchoredPosition = {10.0f + static_cast<float>(col) * 95, -10.0f - static_cast<float>(row % 25) * 42};
      r.sizeDelta = {90, 38};
      if (withLabel) {
        Label& l = cell.AddComponent<Label>();
        l.text = "Item " + std::to_string(made);
        l.fontSize = 22;
        l.alignment = TextAnchor::MiddleCenter;
        labels.push_back(&l);
      } else {
        Image& image = cell.AddComponent<Image>();
        image.color = Color(0.1f, 0.15f, 0.25f, 0.6f);
      }
      ++made;
    }
  }
  return labels;
}

class Fixture {
 public:
  explicit Fixture(int quality) {
    SetLogEcho(false);
    DisplayOptions options;
    options.offscreen = true;
    options.quality = quality;
    error = display.Open(options);
    if (!error.empty()) return;
    InstallUi(world);
    InstallRenderer(world, display);
    BuildFlat(world);
    labels = BuildInterface(world);
    for (int i = 0; i < 3; ++i) Frame();
  }
  void Frame() {
    world.Frame(1.0 / 60);
    FinishDrawing();  // the frame is done only when the software renderer has drawn it
  }
  Display display;
  World world;
  std::vector<Label*> labels;
  std::string error;
};

void BM_FrameWithInterface(benchmark::State& state) {
  Fixture f(static_cast<int>(state.range(0)));
  if (!f.error.empty()) {
    state.SkipWithError(f.error.c_str());
    return;
  }
  int tick = 0;
  for (auto _ : state) {
    // A few labels change every frame, as clocks and counters do.
    for (int i = 0; i < 10; ++i) f.labels[static_cast<size_t>(i)]->text = std::to_string(tick * 10 + i);
    ++tick;
    f.Frame();
  }
}
BENCHMARK(BM_FrameWithInterface)
    ->Arg(1)
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The interface's share on the CPU: layout and batching of the 1,000 elements, no GL.
void BM_InterfaceLayoutAndBatch(benchmark::State& state) {
  SetLogEcho(false);
  World world;
  InstallUi(world);
  BuildInterface(world);
  UiDrawList list;
  for (auto _ : state) {
    BuildUiDrawList(world, list);
    benchmark::DoNotOptimize(list.vertices.data());
  }
}
BENCHMARK(BM_InterfaceLayoutAndBatch)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace fl
