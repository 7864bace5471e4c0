#include "assembly/flat_scene.h"

#include "assembly/flat.h"
#include "kit/flat_order.h"
#include "kit/scene_parts.h"
#include "frame/clock.h"
#include "platform/ui/label.h"
#include "player/action_process.h"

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
  parts.Put("Flat", root);
  for (const char* name : {"Bed", "Fridge", "Toilet", "Shower", "Computer", "AlarmClock", "WallClock", "Guitar"}) {
    if (SceneObject* o = root.FindChild(name)) parts.Put(name, *o);
  }
  parts.Put("DollarStacks", *f.dollarStacks);
}

void OpensScreen(SceneParts& parts, const char* thing, const char* screen) {
  if (auto* task = parts.GetComponent<ActionProcess>(thing)) task->ActivateObject = parts.Get(screen);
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
  PutObjects(parts, f);
  parts.Put("PlayerSpawn", Spawn(world, f));
  parts.Put("DayCycle", BuildDaylight(f, world).object());
}

void WireFlatPart(SceneParts& parts) {
  OpensScreen(parts, "Bed", "SleepScreen");
  OpensScreen(parts, "Fridge", "FridgeScreen");
  OpensScreen(parts, "Toilet", "ToiletScreen");
  OpensScreen(parts, "Shower", "WashingScreen");
  Clock* clock = parts.GetComponent<Clock>("DayCycle");
  clock->PhoneClock = parts.GetComponent<Label>("PhoneClock");
  clock->PhoneBlockClock = parts.GetComponent<Label>("PhoneBlockClock");
  clock->SleepScreenClock = parts.GetComponent<Label>("SleepScreenClock");
  clock->DesktopClock = parts.GetComponent<Label>("DesktopClock");
}

namespace {

const bool kFlatSceneRegistered = [] {
  RegisterScenePart("Game", "flat", {kFlatOrder, BuildFlatPart, WireFlatPart});
  return true;
}();

}  // namespace
}  // namespace fl::flat
