// Floors, ceiling and walls. Walls that face two rooms are two skins, one per room, so each side
// can be painted on its own; the walls of the main room are the paintable ones.
#include <string>
#include <vector>

#include "assembly/flat.h"
#include "kit/flat_build.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"

namespace fl::flat {
namespace {

constexpr float kHalf = kWall / 2;

struct Span {
  Vec3 min, max;
  Vec3 centre() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
};

// A wall of one or more boxes: one mesh, a collider per box.
SceneObject& Wall(SceneObject& parent, std::string name, const MaterialPtr& surface, const std::vector<Span>& spans,
                  bool paintable) {
  SceneObject& wall = parent.AddChild(name);
  Model model;
  for (const Span& span : spans) {
    model.Box(surface, span.centre(), span.size());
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

void Floors(Flat& f) {
  SceneObject& root = *f.root;
  // One slab carries everyone; the floors on it are only drawn.
  SceneObject& ground = root.AddChild("Ground");
  Collide(ground, {kWidth + 2, 1, kDepth + 2}, {kWidth / 2, -0.5f, kDepth / 2});
  const auto floor = [&](const char* name, const MaterialPtr& m, Span s) {
    s.min.y = -0.02f;
    s.max.y = 0;
    Shape(root, name, TiledBox(s.size()), s.centre(), m);
  };
  floor("FloorMain", f.s.floorWood, {{2.6f, 0, 0}, {kMainEast, 0, kDepth}});
  floor("FloorMainBack", f.s.floorWood, {{0, 0, 2.2f}, {2.6f, 0, kDepth}});
  floor("FloorKitchen", f.s.kitchenTiles, {{0, 0, 0}, {2.6f, 0, 2.2f}});
  floor("FloorHall", f.s.floorWood, {{kMainEast, 0, 0}, {kWidth, 0, kBathSouth}});
  floor("FloorBath", f.s.bathTiles, {{kMainEast, 0, kBathSouth}, {kWidth, 0, kDepth}});
  Block(root, "Ceiling", {kWidth / 2, kCeiling + 0.08f, kDepth / 2}, {kWidth + kWall, 0.16f, kDepth + kWall},
        f.s.ceiling);
}

void OuterWalls(Flat& f) {
  SceneObject& root = *f.root;
  const Surfaces& s = f.s;
  Wall(root, "WallMainWest", s.wallWarm, {{{-kHalf, 0, -kHalf}, {kHalf, kCeiling, kDepth + kHalf}}}, true);
  Wall(root, "WallMainNorth", s.wallAccent,
       {{{kHalf, 0, kDepth - kHalf}, {kMainEast - kHalf, kCeiling, kDepth + kHalf}}}, true);
  Wall(root, "WallMainSouth", s.wallWarm, {{{kHalf, 0, -kHalf}, {kMainEast - kHalf, kCeiling, kHalf}}}, true);
  Wall(root, "WallBathNorth", s.wallBath,
       {{{kMainEast + kHalf, 0, kDepth - kHalf}, {kWidth + kHalf, kCeiling, kDepth + kHalf}}}, false);
  Wall(root, "WallBathEast", s.wallBath,
       {{{kWidth - kHalf, 0, kBathSouth + kHalf}, {kWidth + kHalf, kCeiling, kDepth - kHalf}}}, false);
  Wall(root, "WallHallEast", s.wallHall,
       {{{kWidth - kHalf, 0, -kHalf}, {kWidth + kHalf, kCeiling, kBathSouth - kHalf}}}, false);
  Wall(root, "WallHallSouth", s.wallHall, {{{kMainEast + kHalf, 0, -kHalf}, {kWidth - kHalf, kCeiling, kHalf}}}, false);
}

void InnerWalls(Flat& f) {
  SceneObject& root = *f.root;
  const Surfaces& s = f.s;
  const float x = kMainEast;
  Wall(root, "WallMainEast", s.wallWarm, AlongZ(x - kHalf, x, kHalf, kDepth - kHalf, {kHallDoorZ}), true);
  Wall(root, "WallHallWest", s.wallHall, AlongZ(x, x + kHalf, kHalf, kBathSouth, {kHallDoorZ}), false);
  Wall(root, "WallBathWest", s.wallBath, {{{x, 0, kBathSouth}, {x + kHalf, kCeiling, kDepth - kHalf}}}, false);
  const float z = kBathSouth;
  Wall(root, "WallHallNorth", s.wallHall, AlongX(z - kHalf, z, x + kHalf, kWidth - kHalf, {kBathDoorX}), false);
  Wall(root, "WallBathSouth", s.wallBath, AlongX(z, z + kHalf, x + kHalf, kWidth - kHalf, {kBathDoorX}), false);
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
