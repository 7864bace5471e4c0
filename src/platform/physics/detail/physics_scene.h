#pragma once
// The collision world of one World: a Bullet collision world holding a body per collider, kept
// on its object's pose, with the queries the rest of the module asks of it.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/collider_shape.h"
#include "platform/physics/physics.h"

namespace fl {

class Collider;
class SceneObject;
class World;

struct Body {
  uint64_t id = 0;
  size_t slot = 0;  // its place in the scene's list of bodies
  Collider* collider = nullptr;
  SceneObject* object = nullptr;
  ColliderRole role = ColliderRole::Solid;
  bool moved = false;  // its pose changed after it joined the world
  ColliderShape shape;
  Mat4 matrix{1};  // the object's world matrix as last synced
  Vec3 scale{1, 1, 1};
  std::unique_ptr<btConvexShape> btShape;
  std::unique_ptr<btCollisionObject> btObject;

  bool Live() const;
};

// The capsule of a moving character, as the sweeps and overlap tests see it.
struct MoverQuery {
  float radius = 0.3f;
  float halfSegment = 0.6f;  // half the straight part between the caps
  uint32_t layerMask = kAllLayers;
  const SceneObject* self = nullptr;  // its own object and what hangs below it are passed through
};

struct SweepHit {
  float distance = 0;
  Vec3 normal{0, 1, 0};  // out of the obstacle, towards the mover
  Vec3 point{0, 0, 0};
};

struct Penetration {
  Vec3 normal{0, 1, 0};  // the way out
  float depth = 0;
};

class PhysicsScene {
 public:
  // The collision world of that World, made on first use; it lives while colliders or the
  // Physics-phase pass hold it.
  static std::shared_ptr<PhysicsScene> Acquire(World& world);
  static PhysicsScene* Lookup(const World& world);

  explicit PhysicsScene(World& world);
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  uint64_t Add(Collider& collider);
  void Remove(uint64_t id);
  const Body* Find(uint64_t id) const;
  size_t bodyCount() const { return bodies_.size(); }

  // Brings the colliders of every object that moved since the last sync to their objects.
  void Sync();
  // One body to its object and its collider's shape as they are now.
  void SyncOne(uint64_t id);
  // The Physics-phase pass: colliders to their objects and to their shapes and roles (game code may
  // resize a collider or make it a trigger), then the trigger entries of the frame.
  void Step();

  bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, bool hitTriggers,
               RaycastHit& hit) const;
  std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                     bool hitTriggers) const;
  // The first solid surface the capsule meets moving from `from` by `length` along `direction`
  // (a unit vector). Surfaces it only grazes or moves away from do not stop it.
  std::optional<SweepHit> Sweep(const MoverQuery& mover, Vec3 from, Vec3 direction, float length) const;
  std::vector<Penetration> Penetrations(const MoverQuery& mover, Vec3 at) const;
  // A ray that only solid colliders the mover would meet can stop.
  std::optional<SweepHit> Probe(const MoverQuery& mover, Vec3 from, Vec3 direction, float length) const;

 private:
  using Pair = std::pair<uint64_t, uint64_t>;  // trigger body, other body

  Body* FindMutable(uint64_t id);
  void SyncMovedBelow(const SceneObject& top);
  void RefreshShapes();
  void BalanceAfterLoad();
  void SyncBody(Body& body, const Mat4& matrix);
  void Place(Body& body, const Mat4& matrix);
  void TouchingOf(const Body& trigger, std::vector<Pair>& out) const;
  void Deliver(const Pair& entry);

  World* world_;
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  mutable btCollisionWorld collisionWorld_;  // its contact tests change nothing but are not const
  std::unique_ptr<btOverlapFilterCallback> noPairs_;
  std::vector<std::unique_ptr<Body>> bodies_;  // in no order: one leaves by swapping with the last
  std::unordered_map<uint64_t, Body*> byId_;
  std::unordered_map<const SceneObject*, std::vector<Body*>> byObject_;
  std::vector<SceneObject*> moved_;                        // reused by every sync
  std::vector<std::pair<const SceneObject*, Mat4>> walk_;  // objects to visit with their parents' matrices
  uint64_t nextId_ = 1;
  size_t addedSinceBalance_ = 0;  // bodies added since the broadphase tree was last rebuilt
  std::vector<Pair> touching_;    // trigger contacts as of the last pass
};

}  // namespace fl
