// Floors, ceiling and walls. Walls that face two rooms are two skins, one per room, so each side
// can be painted on its own; the walls of the main room are the paintable ones.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "assembly/flat.h"
#include "kit/flat_build.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"

namespace fl::flat {
namespace {

constexpr float kHalf = kWall / 2;
constexpr float kCell = 0.5f;        // walls and ceilings are lit per vertex at this spacing
constexpr float kFloorCell = 0.25f;  // floors finer: they show where furniture stands on them
constexpr float kFloorStrip = 1.4f;

struct Span {
  Vec3 min, max;
  Vec3 centre() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
};

// A wall of one or more boxes: one mesh, a collider per box.
SceneObject& Wall(Flat& f, std::string name, const MaterialPtr& surface, const std::vector<Span>& spans,
                  bool paintable) {
  SceneObject& wall = f.root->AddChild(name);
  f.shell.push_back(&wall);
  Model model;
  for (const Span& span : spans) {
    model.Add(meshes::GridBox(span.size(), kCell), surface, span.centre());
    Collide(wall, span.size(), span.centre());
  }
  model.Build(wall, name);
  if (paintable) wall.SetTag("Wall");
  return wall;
}

// The boxes of a wall along z at x from x0 to x1, from z0 to z1, with door openings.
std::vector<Span> AlongZ(float x0, float x1, float z0, float z1, const std::vector<float>& doorStarts) {
  std::vector<Span> spans;
  float z = z0;
  for (float door : doorStarts) {
    spans.push_back({{x0, 0, z}, {x1, kCeiling, door}});
    spans.push_back({{x0, kDoorHeight, door}, {x1, kCeiling, door + kDoorWidth}});
    z = door + kDoorWidth;
  }
  spans.push_back({{x0, 0, z}, {x1, kCeiling, z1}});
  return spans;
}

std::vector<Span> AlongX(float z0, float z1, float x0, float x1, const std::vector<float>& doorStarts) {
  std::vector<Span> spans;
  float x = x0;
  for (float door : doorStarts) {
    spans.push_back({{x, 0, z0}, {door, kCeiling, z1}});
    spans.push_back({{door, kDoorHeight, z0}, {door + kDoorWidth, kCeiling, z1}});
    x = door + kDoorWidth;
  }
  spans.push_back({{x, 0, z0}, {x1, kCeiling, z1}});
  return spans;
}

// The boxes of a wall with the opening of a window cut out of it: the wall left and right of the
// opening, and below and above it. The sun comes in through the opening.
std::vector<Span> WithWindow(const Span& wall, const WindowPlan& window) {
  const int along = wall.size().x > wall.size().z ? 0 : 2;
  const float middle = window.position[along];
  const float low = middle - window.size.x / 2, high = middle + window.size.x / 2;
  const float sill = window.position.y - window.size.y / 2, top = window.position.y + window.size.y / 2;
  auto cut = [&](float from, float to, float bottom, float up) {
    Span s = wall;
    s.min[along] = from;
    s.max[along] = to;
    s.min.y = bottom;
    s.max.y = up;
    return s;
  };
  return {cut(wall.min[along], low, 0, kCeiling), cut(high, wall.max[along], 0, kCeiling), cut(low, high, 0, sill),
          cut(low, high, top, kCeiling)};
}

const WindowPlan& WindowNamed(std::string_view name) {
  for (const WindowPlan& w : kWindows) {
    if (name == w.name) return w;
  }
  return kWindows[0];
}

void Floors(Flat& f) {
  SceneObject& root = *f.root;
  // One slab carries everyone; the floors on it are only drawn.
  SceneObject& ground = root.AddChild("Ground");
  Collide(ground, {kWidth + 2, 1, kDepth + 2}, {kWidth / 2, -0.5f, kDepth / 2});
  // Each floor is laid in strips across the room, so that only the strips the sun falls on look
  // up its shadow. The pattern is laid by where a point is in the flat, not in its strip: planks
  // and tiles run on across the joins.
  const auto floor = [&](const char* name, const MaterialPtr& m, Span s) {
    SceneObject& group = root.AddChild(name);
    const int strips = static_cast<int>(std::ceil((s.max.z - s.min.z) / kFloorStrip));
    const float depth = (s.max.z - s.min.z) / static_cast<float>(strips);
    for (int i = 0; i < strips; ++i) {
      // Only the upper face: the underside and edges lie on the ground and against the walls.
      const float z0 = s.min.z + depth * static_cast<float>(i);
      const Vec3 centre{(s.min.x + s.max.x) / 2, 0, z0 + depth / 2};
      MeshPtr mesh = meshes::GridPlane({s.max.x - s.min.x, depth}, kFloorCell);
      for (MeshVertex& v : mesh->vertices) v.uv += Vec2(centre.x, centre.z);
      mesh->MarkChanged();
      f.shell.push_back(&Shape(group, std::string(name) + std::to_string(i), mesh, centre, m));
    }
  };
  floor("FloorMain", f.s.floorWood, {{2.6f, 0, 0}, {kMainEast, 0, kDepth}});
  floor("FloorMainBack", f.s.floorWood, {{0, 0, 2.2f}, {2.6f, 0, kDepth}});
  floor("FloorKitchen", f.s.kitchenTiles, {{0, 0, 0}, {2.6f, 0, 2.2f}});
  floor("FloorHall", f.s.floorWood, {{kMainEast, 0, 0}, {kWidth, 0, kBathSouth}});
  floor("FloorBath", f.s.bathTiles, {{kMainEast, 0, kBathSouth}, {kWidth, 0, kDepth}});
  // A ceiling per room, so that each takes the light of its own lamp.
  const auto ceiling = [&](const char* name, Vec2 low, Vec2 high) {
    const Vec2 centre = (low + high) * 0.5f, size = high - low;
    const Vec3 at{centre.x, kCeiling + 0.08f, centre.y}, extent{size.x, 0.16f, size.y};
    Collide(Shape(root, name, meshes::GridBox(extent, kCell), at, f.s.ceiling), extent);
  };
  ceiling("Ceiling", {-kHalf, -kHalf}, {kMainEast, kDepth + kHalf});
  ceiling("CeilingHall", {kMainEast, -kHalf}, {kWidth + kHalf, kBathSouth});
  ceiling("CeilingBath", {kMainEast, kBathSouth}, {kWidth + kHalf, kDepth + kHalf});
}

void OuterWalls(Flat& f) {
  const Surfaces& s = f.s;
  Wall(f, "WallMainWest", s.wallWarm,
       WithWindow({{-kHalf, 0, -kHalf}, {kHalf, kCeiling, kDepth + kHalf}}, WindowNamed("WindowKitchen")), true);
  Wall(f, "WallMainNorth", s.wallAccent,
       WithWindow({{kHalf, 0, kDepth - kHalf}, {kMainEast - kHalf, kCeiling, kDepth + kHalf}},
                  WindowNamed("WindowMain")),
       true);
  Wall(f, "WallMainSouth", s.wallWarm, {{{kHalf, 0, -kHalf}, {kMainEast - kHalf, kCeiling, kHalf}}}, true);
  Wall(f, "WallBathNorth", s.wallBath,
       WithWindow({{kMainEast + kHalf, 0, kDepth - kHalf}, {kWidth + kHalf, kCeiling, kDepth + kHalf}},
                  WindowNamed("WindowBath")),
       false);
  Wall(f, "WallBathEast", s.wallBath,
       {{{kWidth - kHalf, 0, kBathSouth + kHalf}, {kWidth + kHalf, kCeiling, kDepth - kHalf}}}, false);
  Wall(f, "WallHallEast", s.wallHall, {{{kWidth - kHalf, 0, -kHalf}, {kWidth + kHalf, kCeiling, kBathSouth - kHalf}}},
       false);
  Wall(f, "WallHallSouth", s.wallHall, {{{kMainEast + kHalf, 0, -kHalf}, {kWidth - kHalf, kCeiling, kHalf}}}, false);
}

void InnerWalls(Flat& f) {
  const Surfaces& s = f.s;
  const float x = kMainEast;
  Wall(f, "WallMainEast", s.wallWarm, AlongZ(x - kHalf, x, kHalf, kDepth - kHalf, {kHallDoorZ}), true);
  Wall(f, "WallHallWest", s.wallHall, AlongZ(x, x + kHalf, kHalf, kBathSouth, {kHallDoorZ}), false);
  Wall(f, "WallBathWest", s.wallBath, {{{x, 0, kBathSouth}, {x + kHalf, kCeiling, kDepth - kHalf}}}, false);
  const float z = kBathSouth;
  Wall(f, "WallHallNorth", s.wallHall, AlongX(z - kHalf, z, x + kHalf, kWidth - kHalf, {kBathDoorX}), false);
  Wall(f, "WallBathSouth", s.wallBath, AlongX(z, z + kHalf, x + kHalf, kWidth - kHalf, {kBathDoorX}), false);
}

// Skirting along the foot of the main room and the hallway.
void Skirting(Flat& f) {
  SceneObject& root = *f.root;
  Model m;
  const float h = 0.08f, t = 0.015f;
  const MaterialPtr& w = f.s.white;
  m.Box(w, {kHalf + t / 2, h / 2, kDepth / 2}, {t, h, kDepth - kWall});
  m.Box(w, {kMainEast / 2, h / 2, kDepth - kHalf - t / 2}, {kMainEast - kWall, h, t});
  m.Box(w, {kMainEast / 2, h / 2, kHalf + t / 2}, {kMainEast - kWall, h, t});
  m.Box(w, {kMainEast - kHalf - t / 2, h / 2, (kHallDoorZ + kHalf) / 2}, {t, h, kHallDoorZ - kHalf});
  const float north = kHallDoorZ + kDoorWidth;
  m.Box(w, {kMainEast - kHalf - t / 2, h / 2, (north + kDepth - kHalf) / 2}, {t, h, kDepth - kHalf - north});
  m.Build(root.AddChild("Skirting"), "Skirting");
}

}  // namespace

void BuildShell(Flat& f) {
  Floors(f);
  OuterWalls(f);
  InnerWalls(f);
  Skirting(f);
}

}  // namespace fl::flat
