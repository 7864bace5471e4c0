/*
 * Routes static calls to the PhysicsScene that belongs to a world. Calls without a world take the
 * current one and forward to the overload that names it. Queries bring the scene up to date first
 * and then cast, while Step goes straight to the scene, whose own pass starts with that sync. A
 * world without a scene yields no hits, and nothing here but InstallPhysics creates one.
 */
#include "platform/physics/physics.h"

#include "platform/core/world.h"
#include "platform/physics/detail/physics_scene.h"

namespace fl {
namespace {

// Queries see every collider where its object stands now, whatever moved earlier in the frame.
PhysicsScene* SyncedScene(const World& world) {
  PhysicsScene* scene = PhysicsScene::Lookup(world);
  if (scene) scene->Sync();
  return scene;
}

}  // namespace

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, RaycastHit& hit,
                      bool hitTriggers) {
  World* world = World::CurrentOrNull();
  return world && Raycast(*world, origin, direction, maxDistance, layerMask, hit, hitTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                            bool hitTriggers) {
  World* world = World::CurrentOrNull();
  if (!world) return {};
  return RaycastAll(*world, origin, direction, maxDistance, layerMask, hitTriggers);
}

bool Physics::Raycast(World& world, Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, RaycastHit& hit,
                      bool hitTriggers) {
  const PhysicsScene* scene = SyncedScene(world);
  // Without a scene the caller's hit is left as it was.
  return scene && scene->Raycast(origin, direction, maxDistance, layerMask, hitTriggers, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(World& world, Vec3 origin, Vec3 direction, float maxDistance,
                                            uint32_t layerMask, bool hitTriggers) {
  const PhysicsScene* scene = SyncedScene(world);
  if (!scene) return {};
  return scene->RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers);
}

void Physics::SyncTransforms(World& world) { SyncedScene(world); }

void Physics::Step(World& world) {
  if (PhysicsScene* scene = PhysicsScene::Lookup(world)) scene->Step();
}

void InstallPhysics(World& world) {
  // The registry holds scenes only weakly, so the shared pointer captured here keeps this one
  // alive for as long as the system exists. The scene is acquired at installation, not at the
  // first pass.
  world.AddSystem(Phase::Physics, "physics", [scene = PhysicsScene::Acquire(world)](World&) { scene->Step(); });
}

}  // namespace fl
