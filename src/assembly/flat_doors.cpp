// The two doors: from the main room to the hallway, and from the hallway to the bathroom. Each
// leaf turns on its hinge between a closed and an open pose, its handle dipping as it goes. A leaf
// hangs on the face of the wall and opens nearly flat against it, so that an open door leaves no
// pocket between itself and the wall for the player to walk into and stick in.
#include <string>

#include "assembly/flat.h"
#include "kit/flat_build.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "player/player_module.h"

namespace fl::flat {
namespace {

constexpr Vec3 kLeaf{0.88f, 2.08f, kDoorLeafThickness};
constexpr float kTurnSpeed = 120;  // degrees per second

struct DoorPlan {
  const char* name;
  Vec3 jamb;        // the foot of the hinge side of the opening, on the wall's middle line
  Vec3 out;         // the way from the wall's middle into the room the door opens into
  float closedYaw;  // the leaf runs along its local +X from the hinge
  float openYaw;    // short of a half turn, so the leaf always swings through the room it opens into
  Vec3 hinge() const { return jamb + out * kDoorHingeOut; }
};

constexpr DoorPlan kDoors[] = {
    {"DoorHall", {kMainEast, 0, kHallDoorZ + 0.01f}, {1, 0, 0}, -90, 85},
    {"DoorBath", {kBathDoorX + 0.01f, 0, kBathSouth}, {0, 0, 1}, 0, -175},
};

SceneObject& Pose(Flat& f, const std::string& name, const DoorPlan& plan, float yaw) {
  SceneObject& pose = f.root->AddChild(name);
  pose.SetLocalPosition(plan.hinge());
  pose.SetLocalEulerAngles({0, yaw, 0});
  return pose;
}

SceneObject& Handle(SceneObject& leaf, const Surfaces& s) {
  SceneObject& handle = leaf.AddChild("Handle");
  handle.SetLocalPosition({kLeaf.x - 0.08f, 1.0f, 0});
  Model m;
  for (const float side : {-1.0f, 1.0f}) {
    m.Box(s.steel, {0, 0, side * 0.035f}, {0.02f, 0.02f, 0.05f});
    m.Box(s.steel, {-0.06f, 0, side * 0.06f}, {0.13f, 0.022f, 0.022f});
  }
  m.Build(handle, "DoorHandle");
  return handle;
}

// The casing round the opening, on both faces of the wall.
void Casing(Flat& f, const DoorPlan& plan) {
  SceneObject& casing = f.root->AddChild(std::string(plan.name) + "Casing");
  casing.SetLocalPosition(plan.jamb);
  casing.SetLocalEulerAngles({0, plan.closedYaw, 0});
  Model m;
  const float depth = kWall + 0.03f, bar = 0.07f;
  m.Box(f.s.white, {-bar / 2, kDoorHeight / 2, 0}, {bar, kDoorHeight, depth});
  m.Box(f.s.white, {kDoorWidth + bar / 2 - 0.01f, kDoorHeight / 2, 0}, {bar, kDoorHeight, depth});
  m.Box(f.s.white, {kDoorWidth / 2, kDoorHeight + bar / 2, 0}, {kDoorWidth + 2 * bar, bar, depth});
  m.Build(casing, "DoorCasing");
}

void Door(Flat& f, const DoorPlan& plan) {
  SceneObject& leaf = f.root->AddChild(plan.name);
  leaf.SetLocalPosition(plan.hinge());
  leaf.SetLocalEulerAngles({0, plan.closedYaw, 0});
  Model m;
  m.Box(f.s.oak, {kLeaf.x / 2, kLeaf.y / 2, 0}, kLeaf);
  m.Box(f.s.walnut, {kLeaf.x / 2, 1.55f, 0}, {0.6f, 0.7f, kLeaf.z + 0.006f});
  m.Box(f.s.walnut, {kLeaf.x / 2, 0.55f, 0}, {0.6f, 0.7f, kLeaf.z + 0.006f});
  m.Build(leaf, plan.name);
  Collide(leaf, kLeaf, {kLeaf.x / 2, kLeaf.y / 2, 0});
  leaf.SetTag("Action");
  SceneObject& handle = Handle(leaf, f.s);
  SceneObject& open = Pose(f, std::string(plan.name) + "Open", plan, plan.openYaw);
  SceneObject& closed = Pose(f, std::string(plan.name) + "Closed", plan, plan.closedYaw);
  FitDoor(leaf, handle, open, closed, kTurnSpeed);
  f.doors.push_back(&leaf);
  Casing(f, plan);
}

}  // namespace

void BuildDoors(Flat& f) {
  for (const DoorPlan& plan : kDoors) Door(f, plan);
}

}  // namespace fl::flat
