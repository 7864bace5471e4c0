#include "platform/physics/detail/physics_scene.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/physics/detail/body_shape.h"
#include "platform/physics/collider.h"

namespace fl {
namespace {

// Queries walk the broadphase trees themselves; a pair cache of every wall touching the floor
// would only cost memory and time.
struct NoPairs : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy*, btBroadphaseProxy*) const override { return false; }
};

std::unordered_map<const World*, std::weak_ptr<PhysicsScene>>& Registry() {
  static std::unordered_map<const World*, std::weak_ptr<PhysicsScene>> scenes;
  return scenes;
}

bool IdBefore(const std::unique_ptr<Body>& body, uint64_t id) { return body->id < id; }

}  // namespace

bool Body::Live() const { return !collider->destroyed() && !object->destroyed(); }

std::shared_ptr<PhysicsScene> PhysicsScene::Acquire(World& world) {
  auto& slot = Registry()[&world];
  if (auto scene = slot.lock()) return scene;
  auto scene = std::make_shared<PhysicsScene>(world);
  slot = scene;
  return scene;
}

PhysicsScene* PhysicsScene::Lookup(const World& world) {
  const auto& scenes = Registry();
  const auto it = scenes.find(&world);
  if (it == scenes.end()) return nullptr;
  return it->second.lock().get();
}

PhysicsScene::PhysicsScene(const World& world)
    : world_(&world),
      dispatcher_(&configuration_),
      collisionWorld_(&dispatcher_, &broadphase_, &configuration_),
      noPairs_(std::make_unique<NoPairs>()) {
  broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(noPairs_.get());
  collisionWorld_.setForceUpdateAllAabbs(false);
}

PhysicsScene::~PhysicsScene() {
  for (auto& body : bodies_) collisionWorld_.removeCollisionObject(body->btObject.get());
  bodies_.clear();
  auto& scenes = Registry();
  if (const auto it = scenes.find(world_); it != scenes.end() && it->second.expired()) scenes.erase(it);
}

uint64_t PhysicsScene::Add(Collider& collider) {
  auto body = std::make_unique<Body>();
  body->id = nextId_++;
  body->collider = &collider;
  body->object = &collider.object();
  body->role = collider.Role();
  body->shape = collider.Shape();
  body->matrix = body->object->WorldMatrix();
  body->scale = ScaleOf(body->matrix);
  body->btShape = MakeBodyShape(body->shape, body->scale);
  body->btObject = std::make_unique<btCollisionObject>();
  body->btObject->setCollisionShape(body->btShape.get());
  body->btObject->setWorldTransform(BodyPose(body->shape, body->matrix, body->object->rotation()));
  body->btObject->setUserPointer(body.get());
  body->btObject->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  collisionWorld_.addCollisionObject(body->btObject.get(), btBroadphaseProxy::DefaultFilter,
                                     btBroadphaseProxy::AllFilter);
  const uint64_t id = body->id;
  bodies_.push_back(std::move(body));
  return id;
}

void PhysicsScene::Remove(uint64_t id) {
  const auto it = std::lower_bound(bodies_.begin(), bodies_.end(), id, IdBefore);
  if (it == bodies_.end() || (*it)->id != id) return;
  collisionWorld_.removeCollisionObject((*it)->btObject.get());
  bodies_.erase(it);
}

Body* PhysicsScene::FindMutable(uint64_t id) {
  const auto it = std::lower_bound(bodies_.begin(), bodies_.end(), id, IdBefore);
  return it != bodies_.end() && (*it)->id == id ? it->get() : nullptr;
}

const Body* PhysicsScene::Find(uint64_t id) const { return const_cast<PhysicsScene*>(this)->FindMutable(id); }

// Colliders of one piece of furniture sit side by side under one parent: its world matrix is
// worked out once for all of them (nothing moves while this runs).
void PhysicsScene::Sync() {
  const SceneObject* lastParent = nullptr;
  Mat4 parentMatrix{1};
  for (auto& body : bodies_) {
    const SceneObject* parent = body->object->parent();
    if (!parent) {
      SyncBody(*body, body->object->LocalMatrix());
      continue;
    }
    if (parent != lastParent) {
      lastParent = parent;
      parentMatrix = parent->WorldMatrix();
    }
    SyncBody(*body, parentMatrix * body->object->LocalMatrix());
  }
}

void PhysicsScene::SyncOne(uint64_t id) {
  if (Body* body = FindMutable(id)) SyncBody(*body, body->object->WorldMatrix());
}

void PhysicsScene::SyncBody(Body& body, const Mat4& matrix) {
  body.role = body.collider->Role();
  const ColliderShape shape = body.collider->Shape();
  if (matrix == body.matrix && shape == body.shape) return;
  const Vec3 scale = ScaleOf(matrix);
  if (scale != body.scale || !(shape == body.shape)) {
    body.shape = shape;
    body.scale = scale;
    body.btShape = MakeBodyShape(shape, scale);
    body.btObject->setCollisionShape(body.btShape.get());
  }
  if (matrix != body.matrix) body.moved = true;
  Place(body, matrix);
}

void PhysicsScene::Place(Body& body, const Mat4& matrix) {
  body.matrix = matrix;
  body.btObject->setWorldTransform(BodyPose(body.shape, matrix, body.object->rotation()));
  collisionWorld_.updateSingleAabb(body.btObject.get());
}

}  // namespace fl
