#include "platform/physics/detail/physics_scene.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/body_shape.h"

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

// The flat's queries meet a few contacts at a time (a trigger's touches, the character's
// overlaps); Bullet's defaults set aside room for thousands of each at start. Past the pool
// Bullet allocates as it goes.
btDefaultCollisionConstructionInfo FlatSizedPools() {
  constexpr int kContactsAtOnce = 32;
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kContactsAtOnce;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kContactsAtOnce;
  return info;
}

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

PhysicsScene::PhysicsScene(World& world)
    : world_(&world),
      configuration_(FlatSizedPools()),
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
  ++addedSinceBalance_;
  body->slot = bodies_.size();
  byId_[id] = body.get();
  byObject_[body->object].push_back(body.get());
  bodies_.push_back(std::move(body));
  return id;
}

void PhysicsScene::Remove(uint64_t id) {
  const auto found = byId_.find(id);
  if (found == byId_.end()) return;
  Body* body = found->second;
  byId_.erase(found);
  collisionWorld_.removeCollisionObject(body->btObject.get());
  if (auto on = byObject_.find(body->object); on != byObject_.end()) {
    std::erase(on->second, body);
    if (on->second.empty()) byObject_.erase(on);
  }
  const size_t slot = body->slot;
  std::swap(bodies_[slot], bodies_.back());
  bodies_[slot]->slot = slot;
  bodies_.pop_back();
}

Body* PhysicsScene::FindMutable(uint64_t id) {
  const auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

const Body* PhysicsScene::Find(uint64_t id) const { return const_cast<PhysicsScene*>(this)->FindMutable(id); }

// Only what moved: the world lists the topmost objects whose pose changed since the last sync.
void PhysicsScene::Sync() {
  world_->TakeMovedObjects(moved_);
  for (const SceneObject* top : moved_) SyncMovedBelow(*top);
}

// Everything below a moved object moved with it; each matrix is worked out once on the way down.
void PhysicsScene::SyncMovedBelow(const SceneObject& top) {
  walk_.clear();
  walk_.emplace_back(&top, top.parent() ? top.parent()->WorldMatrix() : Mat4(1));
  while (!walk_.empty()) {
    const auto [object, parentMatrix] = walk_.back();
    walk_.pop_back();
    const Mat4 matrix = parentMatrix * object->LocalMatrix();
    if (const auto on = byObject_.find(object); on != byObject_.end()) {
      for (Body* body : on->second) SyncBody(*body, matrix);
    }
    for (const auto& child : object->children()) walk_.emplace_back(child.get(), matrix);
  }
}

// Bodies join the broadphase tree one by one as a scene is built, which leaves it lopsided: every
// ray and sweep then walks far more of it than it needs to. Once a scene's worth has come in, the
// tree is rebuilt whole (top down), at the next pass.
void PhysicsScene::BalanceAfterLoad() {
  if (addedSinceBalance_ * 4 < bodies_.size() + 16) return;
  addedSinceBalance_ = 0;
  broadphase_.optimize();
}

// Shapes and roles are plain fields of the colliders: once a frame every body takes them up.
void PhysicsScene::RefreshShapes() {
  for (auto& body : bodies_) {
    body->role = body->collider->Role();
    if (!(body->collider->Shape() == body->shape)) SyncBody(*body, body->object->WorldMatrix());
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
