// A plain room to stand in until the flat moves in: floor, walls, a window, a bed, a table and
// a lamp, so the heads-up display and the pause screen have a world behind them.
#include <string>

#include "content/scene_order.h"
#include "content/scene_parts.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace fl {
namespace {

// One coloured box of the room. The numbers in the table treat the position as the box's centre
// and the size as its full extent: the floor, 0.1 thick at height -0.05, has its top at 0.
struct Piece {
  const char* name;
  Vec3 position;
  Vec3 size;
  Color color;
};

// Neighbours are placed to touch, so moving one means working out the other. The table top ends at
// 0.72 + 0.03 = 0.75, where the lamp begins at 0.95 - 0.2. The window's far face, 3.44 + 0.01,
// meets the back wall's inner face at 3.5 - 0.05 = 3.45.
constexpr Piece kPieces[] = {
    {"Floor", {0, -0.05f, 0}, {7, 0.1f, 7}, Color::FromBytes(176, 132, 96)},
    {"Ceiling", {0, 2.85f, 0}, {7, 0.1f, 7}, Color::FromBytes(238, 236, 230)},
    {"WallBack", {0, 1.4f, 3.5f}, {7, 2.9f, 0.1f}, Color::FromBytes(214, 226, 222)},
    {"WallFront", {0, 1.4f, -3.5f}, {7, 2.9f, 0.1f}, Color::FromBytes(214, 226, 222)},
    {"WallLeft", {-3.5f, 1.4f, 0}, {0.1f, 2.9f, 7}, Color::FromBytes(226, 214, 200)},
    {"WallRight", {3.5f, 1.4f, 0}, {0.1f, 2.9f, 7}, Color::FromBytes(226, 214, 200)},
    {"Window", {0.9f, 1.6f, 3.44f}, {1.6f, 1.1f, 0.02f}, Color::FromBytes(170, 210, 240)},
    {"Rug", {0, 0.01f, 0.6f}, {2.4f, 0.02f, 1.6f}, Color::FromBytes(96, 120, 170)},
    {"Bed", {-2.3f, 0.25f, 2.1f}, {1.6f, 0.5f, 2.4f}, Color::FromBytes(120, 140, 200)},
    {"Pillow", {-2.3f, 0.58f, 3.0f}, {1.2f, 0.16f, 0.4f}, Color::FromBytes(245, 245, 250)},
    {"Table", {1.8f, 0.72f, 1.8f}, {1.4f, 0.06f, 0.8f}, Color::FromBytes(120, 84, 58)},
    {"TableLegs", {1.8f, 0.35f, 1.8f}, {1.2f, 0.7f, 0.6f}, Color::FromBytes(92, 64, 44)},
    {"Lamp", {2.3f, 0.95f, 1.9f}, {0.22f, 0.4f, 0.22f}, Color::FromBytes(255, 214, 140)},
    {"Shelf", {3.3f, 1.5f, -0.6f}, {0.3f, 1.6f, 1.6f}, Color::FromBytes(150, 108, 74)},
};

// The size goes into the mesh and no scale is set, so the position is the only transform a piece
// needs. It is local to the room object.
void AddPiece(SceneObject& room, const Piece& piece) {
  SceneObject& o = room.AddChild(piece.name);
  o.SetLocalPosition(piece.position);
  MeshRenderer& r = o.AddComponent<MeshRenderer>();
  r.SetMesh(meshes::Box(piece.size));
  // The std::string is needed because two C strings cannot be added; the floor's material becomes
  // "RoomFloor".
  r.SetSharedMaterial(Material::Create(std::string("Room") + piece.name, piece.color));
}

void BuildRoom(SceneParts& parts) {
  World& world = parts.world();
  SceneObject& room = world.CreateObject("Room");
  for (const Piece& piece : kPieces) AddPiece(room, piece);
  SceneObject& sun = world.CreateObject("Sun");
  sun.SetLocalEulerAngles({50, -30, 0});
  sun.AddComponent<Light>([](Light& l) { l.intensity = 0.9f; });
  SceneObject& camera = world.CreateObject("Main Camera");
  // Stands inside the walls, whose inner faces lie at 3.45 either way, between the floor at 0 and
  // the ceiling at 2.8.
  camera.SetLocalPosition({-0.6f, 1.6f, -2.6f});
  camera.SetLocalEulerAngles({8, 14, 0});
  camera.AddComponent<Camera>([](Camera& c) {
    c.isMain = true;
    c.fieldOfView = 62;
  });
  // Published under the key "Camera", not under the object's own name "Main Camera".
  parts.Put("Camera", camera);
}

// Nothing here calls BuildRoom directly: initialising this constant registers it at program start,
// and the returned true only gives the constant a value.
const bool kRegistered = [] {
  RegisterScenePart("Game", "room", {order::kRoom, BuildRoom, nullptr});
  return true;
}();

}  // namespace
}  // namespace fl
