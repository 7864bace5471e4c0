// The bathroom: the toilet, the shower behind glass, the basin under a mirror and a towel rail.
#include <algorithm>
#include <memory>

#include "assembly/flat.h"
#include "kit/action_process.h"
#include "kit/flat_build.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"

namespace fl::flat {
namespace {

void Toilet(Flat& f) {
  const Surfaces& s = f.s;
  SceneObject& toilet = Placed(*f.root, "Toilet", {6.65f, 0, 6.6f});
  Model m;
  m.Add(meshes::Cylinder(0.16f, 0.38f, 20), s.white, {0, 0.19f, -0.05f});
  m.Add(meshes::Cylinder(0.2f, 0.05f, 22), s.white, {0, 0.41f, -0.08f});
  m.Box(s.white, {0, 0.62f, 0.22f}, {0.4f, 0.42f, 0.18f});
  m.Box(s.steel, {0, 0.85f, 0.22f}, {0.08f, 0.02f, 0.05f});
  m.Build(toilet, "Toilet");
  Collide(toilet, {0.42f, 0.84f, 0.66f}, {0, 0.42f, 0.0f});
  toilet.SetTag("Action");
  f.toilet = &toilet.AddComponent<ActionProcess>();
}

void Shower(Flat& f) {
  const Surfaces& s = f.s;
  const float x0 = 7.9f, z0 = 5.9f;
  const float x1 = kWidth - kWall / 2, z1 = kDepth - kWall / 2;
  SceneObject& shower = Placed(*f.root, "Shower", {(x0 + x1) / 2, 0, (z0 + z1) / 2});
  const float w = x1 - x0, d = z1 - z0;
  Model m;
  m.Box(s.white, {0, 0.05f, 0}, {w, 0.1f, d});
  m.Box(s.steel, {0.3f, 1.05f, d / 2 - 0.03f}, {0.03f, 1.9f, 0.03f});
  m.Add(meshes::Cylinder(0.1f, 0.02f, 18), s.steel, {0.3f, 2.0f, d / 2 - 0.14f});
  m.Box(s.steel, {0.3f, 2.0f, d / 2 - 0.08f}, {0.03f, 0.03f, 0.12f});
  m.Build(shower, "Shower");
  // The glass is drawn after the solid things, so it is its own object.
  Model glass;
  glass.Box(s.glass, {-w / 2 + 0.005f, 1.05f, -0.15f}, {0.01f, 1.9f, d - 0.3f});
  glass.Box(s.glass, {0.05f, 1.05f, -d / 2 + 0.005f}, {w - 0.1f, 1.9f, 0.01f});
  glass.Build(shower.AddChild("ShowerGlass"), "ShowerGlass");
  Collide(shower, {w, 2.0f, d}, {0, 1.0f, 0});
  shower.SetTag("Action");
  f.shower = &shower.AddComponent<ActionProcess>();
}

// The lower half of a sphere seen from inside, squashed: the bowl sunk into the basin's top.
MeshPtr Bowl(float radius, float depth) {
  const MeshPtr sphere = meshes::Sphere(radius, 24, 12);
  auto bowl = std::make_shared<Mesh>("Bowl");
  bowl->vertices = sphere->vertices;
  for (MeshVertex& v : bowl->vertices) {
    v.position.y *= depth / radius;
    v.normal = -glm::normalize(Vec3(v.normal.x, v.normal.y * radius / depth, v.normal.z));
  }
  for (size_t i = 0; i + 2 < sphere->indices.size(); i += 3) {
    const uint32_t a = sphere->indices[i], b = sphere->indices[i + 1], c = sphere->indices[i + 2];
    const float top =
        std::max({bowl->vertices[a].position.y, bowl->vertices[b].position.y, bowl->vertices[c].position.y});
    if (top <= 1e-4f) bowl->indices.insert(bowl->indices.end(), {a, b, c});
  }
  OrientTriangles(*bowl);
  bowl->MarkChanged();
  return bowl;
}

// A walnut cabinet under a white top with a bowl sunk into it, a chrome tap over the bowl from
// the wall side, and a framed mirror above.
void Basin(Flat& f) {
  const Surfaces& s = f.s;
  SceneObject& basin = Placed(*f.root, "Basin", {kWidth - kWall / 2 - 0.25f, 0, 4.85f});
  Model m;
  m.Box(s.walnut, {0.02f, 0.36f, 0}, {0.46f, 0.72f, 0.62f});
  // The top round a square opening that the bowl's rim fills.
  const float top = 0.88f, hole = 0.36f, w = 0.5f, d = 0.66f;
  m.Box(s.white, {0, top - 0.08f, -(d + hole) / 4}, {w, 0.16f, (d - hole) / 2});
  m.Box(s.white, {0, top - 0.08f, (d + hole) / 4}, {w, 0.16f, (d - hole) / 2});
  m.Box(s.white, {-(w + hole) / 4, top - 0.08f, 0}, {(w - hole) / 2, 0.16f, hole});
  m.Box(s.white, {(w + hole) / 4, top - 0.08f, 0}, {(w - hole) / 2, 0.16f, hole});
  m.Add(Bowl(0.2f, 0.13f), s.white, {0, top, 0});
  m.Add(meshes::Cylinder(0.025f, 0.005f, 12), s.steel, {0, top - 0.128f, 0});  // the drain
  // The tap: a pillar at the back, a spout reaching over the bowl, a lever on top.
  m.Add(meshes::Cylinder(0.018f, 0.16f, 12), s.steel, {0.19f, top + 0.08f, 0});
  m.Add(meshes::Cylinder(0.011f, 0.15f, 10), s.steel, {0.12f, top + 0.15f, 0}, {0, 0, 90});
  m.Add(meshes::Cylinder(0.011f, 0.03f, 10), s.steel, {0.05f, top + 0.135f, 0});
  m.Box(s.steel, {0.2f, top + 0.175f, 0}, {0.07f, 0.012f, 0.02f});
  m.Build(basin, "Basin");
  Collide(basin, {0.5f, 0.9f, 0.66f}, {0, 0.45f, 0});
  // A mirror in a thin chrome frame.
  const MaterialPtr mirror = Surface("FlatMirror", Color::FromBytes(255, 255, 255), "Mirror", 1);
  SceneObject& glass = Shape(*f.root, "BathMirror", meshes::Box({0.01f, 0.7f, 0.55f}),
                             {kWidth - kWall / 2 - 0.012f, 1.55f, 4.85f}, mirror);
  Model frame;
  frame.Box(s.steel, {0, 0.36f, 0}, {0.02f, 0.025f, 0.6f});
  frame.Box(s.steel, {0, -0.36f, 0}, {0.02f, 0.025f, 0.6f});
  frame.Box(s.steel, {0, 0, 0.29f}, {0.02f, 0.7f, 0.025f});
  frame.Box(s.steel, {0, 0, -0.29f}, {0.02f, 0.7f, 0.025f});
  frame.Build(glass.AddChild("Frame"), "BathMirrorFrame");
}

void TowelRail(Flat& f) {
  const Surfaces& s = f.s;
  SceneObject& rail = Placed(*f.root, "TowelRail", {6.08f, 1.2f, 5.4f});
  Model m;
  m.Box(s.steel, {0.05f, 0, 0}, {0.03f, 0.03f, 0.6f});
  const MaterialPtr towel = Surface("FlatTowel", Color::FromBytes(236, 150, 120), "Fabric", 2);
  m.Box(towel, {0.06f, -0.25f, 0}, {0.03f, 0.5f, 0.45f});
  m.Build(rail, "TowelRail");
}

}  // namespace

void BuildBathroom(Flat& f) {
  Toilet(f);
  Shower(f);
  Basin(f);
  TowelRail(f);
}

}  // namespace fl::flat
