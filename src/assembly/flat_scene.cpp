/*
 * Builds the flat around one local Flat record: root and surfaces are set first, the builders work
 * on it in turn, and what other parts need is then put into SceneParts under keys. The record is
 * gone when building ends, so wiring works from SceneParts alone.
 */
#include "assembly/flat_scene.h"

#include "assembly/flat.h"
#include "frame/frame_module.h"
#include "kit/scene_parts.h"
#include "platform/core/world.h"
#include "player/player_module.h"

namespace fl::flat {
namespace {

SceneObject& Spawn(World& world, const Flat& f) {
  SceneObject& spawn = world.CreateObject("PlayerSpawn");
  spawn.SetLocalPosition(f.spawn);
  spawn.SetLocalEulerAngles({0, f.spawnYaw, 0});
  return spawn;
}

void PutObjects(SceneParts& parts, const Flat& f) {
  SceneObject& root = *f.root;
  parts.Put(key::kFlat, root);
  for (SceneKey thing : {key::kBed, key::kFridge, key::kToilet, key::kShower, key::kComputer, key::kAlarmClock,
                         key::kWallClock, key::kGuitar}) {
    // A thing missing under the root gets no entry, while the two pointers dereferenced below must
    // already be set.
    if (SceneObject* o = root.FindChild(thing.name)) parts.Put(thing, *o);
  }
  parts.Put(key::kDollarStacks, *f.dollarStacks);
  parts.Put(key::kComputerModels, *f.computerModels);
}

// The player stays inside the outer walls.
void KeepPlayerInTheFlat(SceneParts& parts) {
  SceneObject* player = parts.Get(key::kPlayer);
  if (!player) return;
  // Outer walls straddle the flat's edge, so half their thickness reaches inside.
  constexpr float kHalf = kWall / 2;
  KeepPlayerInside(*player, {kHalf, 0, kHalf}, {kWidth - kHalf, kCeiling, kDepth - kHalf});
}

}  // namespace

void BuildFlatPart(SceneParts& parts) {
  World& world = parts.world();
  Flat f;
  f.root = &world.CreateObject("Flat");
  f.s = MakeSurfaces();
  BuildShell(f);
  BuildWindows(f);
  BuildMainRoom(f);
  BuildKitchen(f);
  BuildBathroom(f);
  BuildHallway(f);
  BuildDoors(f);
  BuildLights(f);
  BuildDirt(f);
  // Runs after the furniture and doors: it bakes shade from the boxes present now and skips
  // whatever hangs in f.doors.
  ShadeWhereThingsMeet(f);
  PutObjects(parts, f);
  parts.Put(key::kPlayerSpawn, Spawn(world, f));
  parts.Put(key::kDayCycle, BuildDayCycle(world, {f.alarmDigits, f.minuteHand, f.hourHand, f.windows}));
}

void WireFlatPart(SceneParts& parts) {
  ShowTimeOnScreens(parts);
  KeepPlayerInTheFlat(parts);
}

const ScenePart kFlatPart{"flat", BuildFlatPart, WireFlatPart};
}  // namespace fl::flat
