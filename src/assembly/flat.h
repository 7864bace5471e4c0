#pragma once
// The flat: a main room with the bed, the desk and computer and a kitchen corner, a hallway and
// a bathroom. Each builder furnishes one area of it; what later systems use (the task objects,
// the clocks, the windows, the lamps) is kept here for the flat's part of the scene to share.
#include <vector>

#include "platform/core/math.h"
#include "platform/render/material.h"

namespace fl {

class ActionProcess;
class MeshRenderer;
class SceneObject;
class TextMesh;

namespace flat {

// The plan, in metres: floor at 0, x east, z north.
inline constexpr float kCeiling = 2.7f;
inline constexpr float kWall = 0.12f;   // wall thickness
inline constexpr float kWidth = 9;      // outer walls on x = 0 and x = kWidth
inline constexpr float kDepth = 7;      // outer walls on z = 0 and z = kDepth
inline constexpr float kMainEast = 6;   // the wall between the main room and the rest
inline constexpr float kBathSouth = 4;  // the wall between the hallway and the bathroom
inline constexpr float kDoorHeight = 2.1f;
inline constexpr float kDoorWidth = 0.9f;
inline constexpr float kHallDoorZ = 1.2f;  // south jamb of the door from the main room
inline constexpr float kBathDoorX = 7.0f;  // west jamb of the bathroom door
// How far a door's hinge stands off the wall's middle line, into the room the door opens into:
// past the wall's face and the casing, so that the leaf turned back against the wall clears both.
inline constexpr float kDoorHingeOut = kWall / 2 + 0.06f;
inline constexpr float kDoorLeafThickness = 0.04f;

// A window: the centre of its pane on the wall's inner face, the turn that sets its front (its
// -Z) into the room, and the size of the opening it fills.
struct WindowPlan {
  const char* name;
  Vec3 position;
  float yaw;
  Vec2 size;
};
inline constexpr WindowPlan kWindows[] = {
    {"WindowMain", {3.6f, 1.65f, kDepth - kWall / 2}, 0, {1.4f, 1.2f}},
    {"WindowKitchen", {kWall / 2, 1.6f, 3.3f}, -90, {1.1f, 1.2f}},
    {"WindowBath", {6.85f, 1.95f, kDepth - kWall / 2}, 0, {0.7f, 0.55f}},
};

struct Surfaces {
  MaterialPtr floorWood, kitchenTiles, bathTiles, ceiling;
  MaterialPtr wallWarm, wallAccent, wallHall, wallBath;
  MaterialPtr oak, walnut, white, darkGrey, steel, marble;
  MaterialPtr bedding, blanket, pillow, sofa, rug;
  MaterialPtr glass, screenOff, screenGlow, bulbOff, bulbOn, brass, black, green, paper;
};
Surfaces MakeSurfaces();

struct Flat {
  SceneObject* root = nullptr;
  Surfaces s;
  std::vector<MeshRenderer*> windows;  // the panes that follow day and night
  std::vector<SceneObject*> shell;     // floors and walls: darker where things stand on or by them
  SceneObject* minuteHand = nullptr;
  SceneObject* hourHand = nullptr;
  TextMesh* alarmDigits = nullptr;
  ActionProcess* bed = nullptr;
  ActionProcess* toilet = nullptr;
  ActionProcess* shower = nullptr;
  SceneObject* computer = nullptr;
  SceneObject* computerModels = nullptr;  // one child per computer level
  SceneObject* dollarStacks = nullptr;
  std::vector<SceneObject*> doors;  // the leaves that swing: they take no shade, as they move
  Vec3 spawn{0, 0, 0};              // where the player stands at the start, feet on the floor
  float spawnYaw = 0;
};

void BuildShell(Flat& flat);
void BuildWindows(Flat& flat);
void BuildMainRoom(Flat& flat);
void BuildKitchen(Flat& flat);
void BuildBathroom(Flat& flat);
void BuildHallway(Flat& flat);
void BuildDoors(Flat& flat);
void BuildLights(Flat& flat);
void BuildDirt(Flat& flat);
void ShadeWhereThingsMeet(Flat& flat);
// The computer's model of every level under the computer, all hidden until its level shows one.
SceneObject& BuildComputerModels(SceneObject& computer, const Surfaces& s);

}  // namespace flat
}  // namespace fl
