// The kitchen corner: the fridge (in each of its sizes), the counter with the sink and the hob, wall cupboards and a
// small table.
#include <algorithm>

#include "assembly/flat.h"
#include "kit/action_process.h"
#include "kit/flat_build.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "player/player_module.h"

namespace fl::flat {
namespace {

constexpr float kCounterTop = 0.9f;

// One fridge model for each size the fridge can be bought in: a small one under the counter's
// height, a tall one with a freezer, and a tall, deep one with a second freezer drawer. Each is a
// usable thing of its own; the fridge's size shows exactly one.
struct FridgeModel {
  const char* name;
  Vec3 size;  // width, height, depth
  int drawers;
};

constexpr FridgeModel kFridgeModels[] = {
    {"FridgeSmall", {0.56f, 0.86f, 0.58f}, 0},
    {"FridgeMedium", {0.62f, 1.56f, 0.64f}, 1},
    {"FridgeLarge", {0.7f, 2.02f, 0.7f}, 2},
};

void FridgeOfSize(const Surfaces& s, SceneObject& fridge, const FridgeModel& model) {
  SceneObject& body = fridge.AddChild(model.name);
  const Vec3 size = model.size;
  const float front = size.z / 2 + 0.005f;
  const float door = size.x - 0.04f;
  Model m;
  m.Box(s.steel, {0, size.y / 2, 0}, size);
  // Freezer drawers at the bottom, the door above them, a handle on each.
  const float drawer = 0.3f;
  for (int i = 0; i < model.drawers; ++i) {
    const float y = 0.04f + drawer * (static_cast<float>(i) + 0.5f);
    m.Box(s.white, {0, y, front}, {door, drawer - 0.02f, 0.01f});
    m.Box(s.darkGrey, {0, y + drawer / 2 - 0.05f, front + 0.015f}, {door * 0.5f, 0.025f, 0.03f});
  }
  const float doorBottom = 0.04f + drawer * static_cast<float>(model.drawers);
  const float doorHeight = size.y - 0.04f - doorBottom;
  m.Box(s.white, {0, doorBottom + doorHeight / 2, front}, {door, doorHeight - 0.02f, 0.01f});
  m.Box(s.darkGrey, {door / 2 - 0.06f, doorBottom + doorHeight * 0.6f, front + 0.015f},
        {0.03f, std::min(0.5f, doorHeight * 0.4f), 0.03f});
  m.Build(body, model.name);
  Collide(body, {size.x, size.y, size.z + 0.04f}, {0, size.y / 2, 0.02f});
  body.SetTag("Action");
  body.AddComponent<ActionProcess>();
  body.SetActive(&model == &kFridgeModels[0]);
}

void Fridge(Flat& f) {
  SceneObject& fridge = Placed(*f.root, "Fridge", {0.45f, 0, 0.45f});
  for (const FridgeModel& model : kFridgeModels) FridgeOfSize(f.s, fridge, model);
}

void Counter(Flat& f) {
  const Surfaces& s = f.s;
  SceneObject& counter = Placed(*f.root, "KitchenCounter", {1.7f, 0, 0.4f});
  Model m;
  m.Box(s.white, {0, 0.43f, 0}, {1.7f, 0.86f, 0.6f});
  m.Box(s.marble, {0, 0.88f, 0.01f}, {1.72f, 0.04f, 0.64f});
  for (int i = 0; i < 4; ++i) {
    const float x = -0.64f + 0.425f * static_cast<float>(i);
    m.Box(s.darkGrey, {x, 0.72f, 0.305f}, {0.16f, 0.02f, 0.02f});
  }
  m.Box(s.steel, {-0.35f, 0.895f, 0.02f}, {0.5f, 0.012f, 0.38f});  // the sink
  m.Box(s.black, {0.45f, 0.905f, 0.02f}, {0.56f, 0.012f, 0.46f});  // the hob
  for (const float x : {0.32f, 0.58f}) {
    for (const float z : {-0.1f, 0.13f}) m.Add(meshes::Cylinder(0.08f, 0.004f, 18), s.darkGrey, {x, 0.913f, z});
  }
  m.Build(counter, "KitchenCounter");
  Collide(counter, {1.7f, kCounterTop, 0.62f}, {0, kCounterTop / 2, 0});

  SceneObject& cupboards = Placed(*f.root, "KitchenCupboards", {1.7f, 1.85f, 0.26f});
  Model c;
  c.Box(s.white, {0, 0, 0}, {1.7f, 0.7f, 0.34f});
  for (int i = 0; i < 3; ++i)
    c.Box(s.darkGrey, {-0.55f + 0.55f * static_cast<float>(i), -0.28f, 0.175f}, {0.12f, 0.02f, 0.02f});
  c.Build(cupboards, "KitchenCupboards");
  Collide(cupboards, {1.7f, 0.7f, 0.34f});
}

// The tap runs water when used: just its sound.
void Tap(Flat& f) {
  const Surfaces& s = f.s;
  SceneObject& tap = Placed(*f.root, "KitchenTap", {1.35f, kCounterTop, 0.22f});
  Model m;
  m.Add(meshes::Cylinder(0.02f, 0.26f, 10), s.steel, {0, 0.13f, 0});
  m.Box(s.steel, {0, 0.26f, 0.08f}, {0.03f, 0.03f, 0.18f});
  m.Box(s.steel, {0.06f, 0.06f, 0}, {0.08f, 0.02f, 0.02f});
  m.Build(tap, "KitchenTap");
  Collide(tap, {0.16f, 0.3f, 0.24f}, {0, 0.15f, 0.06f});
  tap.SetTag("Action");
  AudioSource& source = tap.AddComponent<AudioSource>([](AudioSource& a) {
    a.SetPlayOnAwake(false);
    a.SetSpatialBlend(1);
    a.SetMinDistance(1);
    a.SetMaxDistance(10);
  });
  FitSoundOnUse(tap, source, "Pouring");
}

void Table(Flat& f) {
  const Surfaces& s = f.s;
  // Far enough from the counter that the player walks between them without brushing either.
  SceneObject& table = Placed(*f.root, "KitchenTable", {1.55f, 0, 1.85f});
  Model m;
  m.Add(meshes::Cylinder(0.42f, 0.04f, 28), s.oak, {0, 0.74f, 0});
  m.Add(meshes::Cylinder(0.04f, 0.72f, 10), s.darkGrey, {0, 0.36f, 0});
  m.Add(meshes::Cylinder(0.24f, 0.03f, 20), s.darkGrey, {0, 0.015f, 0});
  m.Build(table, "KitchenTable");
  Collide(table, {0.84f, 0.76f, 0.84f}, {0, 0.38f, 0});
  for (const float x : {-0.62f, 0.62f}) {
    SceneObject& stool = table.AddChild(x < 0 ? "KitchenStoolWest" : "KitchenStoolEast");
    stool.SetLocalPosition({x, 0, 0});
    Model t;
    t.Add(meshes::Cylinder(0.17f, 0.04f, 18), s.walnut, {0, 0.46f, 0});
    t.Add(meshes::Cylinder(0.025f, 0.44f, 8), s.darkGrey, {0, 0.22f, 0});
    t.Build(stool, "KitchenStool");
    Collide(stool, {0.34f, 0.48f, 0.34f}, {0, 0.24f, 0});
  }
}

}  // namespace

void BuildKitchen(Flat& f) {
  Fridge(f);
  Counter(f);
  Tap(f);
  Table(f);
}

}  // namespace fl::flat
