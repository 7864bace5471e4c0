// The lamps of the three rooms and their switches. A lit lamp glows and lights the room it hangs
// in: a warm spot light under the shade, brightest on the floor below it and fading towards the
// corners; each switch's rocker shows which way it was flicked.
#include <string>

#include "assembly/flat.h"
#include "kit/flat_build.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "player/player_module.h"

namespace fl::flat {
namespace {

constexpr Color kLampLight = Color(1.0f, 0.78f, 0.52f, 1);  // a warm bulb
constexpr float kLampStrength = 8.0f;
constexpr float kLampReach = 7;
constexpr float kBulbDrop = 0.5f;  // the bulb hangs this far below the ceiling

struct LampPlan {
  const char* room;
  Vec3 lamp;              // where it hangs from the ceiling
  Vec3 switchAt;          // the switch plate's face on its wall
  float switchYaw;        // turns the plate's front (its -Z) into the room
  Vec2 roomMin, roomMax;  // x and z
};

constexpr float kFace = kWall / 2 + 0.004f;
constexpr LampPlan kLamps[] = {
    {"Main", {3.0f, kCeiling, 3.6f}, {kMainEast - kFace, 1.2f, 2.4f}, 90, {0, 0}, {kMainEast, kDepth}},
    {"Hall", {7.5f, kCeiling, 2.0f}, {kMainEast + kFace, 1.2f, 2.4f}, -90, {kMainEast, 0}, {kWidth, kBathSouth}},
    {"Bathroom",
     {7.4f, kCeiling, 5.4f},
     {8.2f, 1.2f, kBathSouth - kFace},
     0,
     {kMainEast, kBathSouth},
     {kWidth, kDepth}},
};

void Lamp(Flat& f, const LampPlan& plan) {
  Model m;
  m.Add(meshes::Cylinder(0.008f, 0.4f, 6), f.s.black, {0, -0.2f, 0});
  m.Add(meshes::Cylinder(0.2f, 0.16f, 24), f.s.white, {0, -0.42f, 0});
  SceneObject& lamp = f.root->AddChild(std::string("Lamp") + plan.room);
  lamp.SetLocalPosition(plan.lamp);
  m.Build(lamp, "Lamp");
}

// The rocker of a switch, tipped up when on and down when off.
void Rocker(SceneObject& group, const LampPlan& plan, const MaterialPtr& surface, float tip) {
  SceneObject& rocker = group.AddChild("Rocker");
  rocker.SetLocalPosition(plan.switchAt + EulerToQuat({0, plan.switchYaw, 0}) * Vec3(0, 0, -0.012f));
  rocker.SetLocalEulerAngles({tip, plan.switchYaw, 0});
  Model m;
  m.Box(surface, {0, 0, 0}, {0.034f, 0.05f, 0.012f});
  m.Build(rocker, "Rocker");
}

SceneObject& LightGroup(Flat& f, const LampPlan& plan, bool on) {
  SceneObject& group = f.root->AddChild(std::string("Light") + plan.room + (on ? "On" : "Off"));
  Shape(group, "Bulb", meshes::Sphere(0.07f, 14, 10), plan.lamp - Vec3(0, kBulbDrop, 0), on ? f.s.bulbOn : f.s.bulbOff);
  Rocker(group, plan, f.s.white, on ? -12.0f : 12.0f);
  if (on) {
    // Just under the bulb, shining down; its light stays in its own room.
    SceneObject& light = group.AddChild("LampLight");
    light.SetLocalPosition(plan.lamp - Vec3(0, kBulbDrop + 0.08f, 0));
    light.SetLocalEulerAngles({90, 0, 0});
    light.AddComponent<Light>([&](Light& l) {
      l.type = LightType::Spot;
      l.color = kLampLight;
      l.intensity = kLampStrength;
      l.range = kLampReach;
      l.spotAngle = 160;
      l.spill = 0.25f;
      l.reachMin = {plan.roomMin.x, -1, plan.roomMin.y};
      l.reachMax = {plan.roomMax.x, kCeiling + 1, plan.roomMax.y};
    });
  }
  return group;
}

void Switch(Flat& f, const LampPlan& plan) {
  SceneObject& on = LightGroup(f, plan, true);
  SceneObject& off = LightGroup(f, plan, false);
  on.SetActive(false);
  SceneObject& plate = f.root->AddChild(std::string("LightSwitch") + plan.room);
  plate.SetLocalPosition(plan.switchAt);
  plate.SetLocalEulerAngles({0, plan.switchYaw, 0});
  Model m;
  m.Box(f.s.white, {0, 0, -0.004f}, {0.085f, 0.125f, 0.01f});
  m.Build(plate, "LightSwitch");
  Collide(plate, {0.1f, 0.14f, 0.04f}, {0, 0, -0.01f});
  plate.SetTag("Action");
  FitLightSwitch(plate, on, off);
}

}  // namespace

void BuildLights(Flat& f) {
  for (const LampPlan& plan : kLamps) {
    Lamp(f, plan);
    Switch(f, plan);
  }
}

}  // namespace fl::flat
