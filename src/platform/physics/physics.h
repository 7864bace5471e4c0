#pragma once
// Ray casts against the colliders of a world, and the Physics-phase pass that keeps colliders on
// their objects and delivers trigger entries.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/layers.h"

namespace fl {

class Component;
class SceneObject;
class World;

struct RaycastHit {
  SceneObject* object = nullptr;  // the collider's object
  Component* collider = nullptr;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;
};

class Physics {
 public:
  // Rays longer than this are cut to it (an infinite reach is taken as this).
  static constexpr float kMaxRayDistance = 1000;

  // The nearest collider on a layer of layerMask along the ray, in the current world. Triggers
  // are passed through unless hitTriggers; a collider the ray starts inside is not hit.
  static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, RaycastHit& hit,
                      bool hitTriggers = false);
  // Every collider along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                            bool hitTriggers = false);

  // The same in a given world.
  static bool Raycast(World& world, Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, RaycastHit& hit,
                      bool hitTriggers = false);
  static std::vector<RaycastHit> RaycastAll(World& world, Vec3 origin, Vec3 direction, float maxDistance,
                                            uint32_t layerMask, bool hitTriggers = false);

  // Brings every collider of the world to its object's pose now. Queries do this themselves.
  static void SyncTransforms(World& world);
  // Runs the Physics-phase pass of the world now: colliders follow their objects, trigger entries
  // are delivered.
  static void Step(World& world);
};

// Adds the Physics-phase pass to a world: colliders follow their objects, trigger entries are
// delivered. Ray casts and character moves work without it; trigger entries need it.
void InstallPhysics(World& world);
// Registers the collision module's component classes with the reflection registry.
void RegisterPhysicsClasses();

}  // namespace fl
