// The hallway: the front door, a shoe cabinet with coat hooks above it and a door mat.
#include "assembly/flat.h"
#include "kit/flat_build.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"

namespace fl::flat {

void BuildHallway(Flat& f) {
  const Surfaces& s = f.s;
  SceneObject& door = f.root->AddChild("FrontDoor");
  // The origin lies on the south wall's inner face, z = 0.06, so the parts' positive z offsets
  // stand out into the hallway.
  door.SetLocalPosition({7.65f, 0, kWall / 2});
  Model d;
  d.Box(s.walnut, {0, 1.05f, 0.025f}, {0.92f, 2.1f, 0.05f});
  d.Box(s.white, {0, 2.14f, 0.03f}, {1.06f, 0.08f, 0.06f});
  d.Box(s.white, {-0.5f, 1.05f, 0.03f}, {0.06f, 2.1f, 0.06f});
  d.Box(s.white, {0.5f, 1.05f, 0.03f}, {0.06f, 2.1f, 0.06f});
  d.Box(s.brass, {0.34f, 1.0f, 0.07f}, {0.14f, 0.03f, 0.04f});
  d.Add(meshes::Cylinder(0.012f, 0.02f, 10), s.brass, {0, 1.55f, 0.055f}, {90, 0, 0});
  d.Build(door, "FrontDoor");
  // Covers the frame as well as the leaf: the lintel's top is at 2.14 + 0.04 = 2.18.
  Collide(door, {1.06f, 2.18f, 0.08f}, {0, 1.09f, 0.04f});

  SceneObject& cabinet = f.root->AddChild("ShoeCabinet");
  // Half the cabinet's 0.4 depth off the east wall's inner face: x = 9 - 0.06 - 0.2 = 8.74, which
  // puts its back flush with the wall.
  cabinet.SetLocalPosition({kWidth - kWall / 2 - 0.2f, 0, 1.6f});
  Model c;
  c.Box(s.oak, {0, 0.45f, 0}, {0.4f, 0.9f, 1.2f});
  c.Box(s.darkGrey, {-0.205f, 0.75f, -0.3f}, {0.02f, 0.02f, 0.12f});
  c.Box(s.darkGrey, {-0.205f, 0.75f, 0.3f}, {0.02f, 0.02f, 0.12f});
  c.Box(s.oak, {0.17f, 1.7f, 0}, {0.06f, 0.1f, 1.0f});
  // Hooks at z = -0.36, -0.12, 0.12 and 0.36, even about the middle of the rail.
  for (int i = 0; i < 4; ++i)
    c.Box(s.brass, {0.1f, 1.68f, -0.36f + 0.24f * static_cast<float>(i)}, {0.1f, 0.025f, 0.025f});
  c.Build(cabinet, "ShoeCabinet");
  // Only the cabinet is solid here; the rail and hooks above it lie outside this box.
  Collide(cabinet, {0.4f, 0.9f, 1.2f}, {0, 0.45f, 0});

  const MaterialPtr mat = Surface("FlatDoorMat", Color::FromBytes(120, 92, 70), "Carpet", 2);
  Shape(*f.root, "DoorMat", TiledBox({0.9f, 0.012f, 0.6f}), {7.65f, 0.006f, 0.55f}, mat);
}

}  // namespace fl::flat
