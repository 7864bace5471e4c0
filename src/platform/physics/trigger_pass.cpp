// Trigger entries: once a frame every trigger looks at what touches it; a touch that was not
// there the frame before is an entry, told to both objects.
#include <algorithm>
#include <iterator>

#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/physics_scene.h"

namespace fl {
namespace {

// Headroom for touch reaches: Bullet reports gaps up to this, the callback keeps those in reach.
constexpr float kMaxTouchReach = 0.25f;

const Body& TriggerBodyOf(const btCollisionObject* object) {
  return *static_cast<const Body*>(object->getUserPointer());
}

// Static geometry that sits in a zone from the start is no news; a touch counts when the other
// side is a character or something game code has moved. An object never touches what it carries.
bool Counts(const Body& trigger, const Body& other) {
  if (other.role == ColliderRole::Trigger || !other.Live()) return false;
  if (other.object == trigger.object || other.object->IsDescendantOf(trigger.object) ||
      trigger.object->IsDescendantOf(other.object)) {
    return false;
  }
  return other.role == ColliderRole::Character || other.moved || trigger.moved;
}

class Touches : public btCollisionWorld::ContactResultCallback {
 public:
  explicit Touches(const Body& trigger) : trigger_(trigger) { m_closestDistanceThreshold = kMaxTouchReach; }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Counts(trigger_, TriggerBodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    const btCollisionObject* otherObject =
        a->getCollisionObject() == trigger_.btObject.get() ? b->getCollisionObject() : a->getCollisionObject();
    const Body& other = TriggerBodyOf(otherObject);
    const float reach = std::min(std::max(other.shape.touchReach, 0.0f), kMaxTouchReach);
    if (point.getDistance() <= reach) found.push_back(other.id);
    return 0;
  }
  std::vector<uint64_t> found;

 private:
  const Body& trigger_;
};

}  // namespace

void PhysicsScene::TouchingOf(const Body& trigger, std::vector<Pair>& out) const {
  Touches touches(trigger);
  collisionWorld_.contactTest(trigger.btObject.get(), touches);
  std::sort(touches.found.begin(), touches.found.end());
  touches.found.erase(std::unique(touches.found.begin(), touches.found.end()), touches.found.end());
  for (const uint64_t other : touches.found) out.emplace_back(trigger.id, other);
}

void PhysicsScene::Step() {
  Sync();
  RefreshShapes();
  BalanceAfterLoad();
  std::vector<Pair> now;
  for (const auto& body : bodies_) {
    if (body->role == ColliderRole::Trigger && body->Live()) TouchingOf(*body, now);
  }
  std::sort(now.begin(), now.end());
  std::vector<Pair> entries;
  std::set_difference(now.begin(), now.end(), touching_.begin(), touching_.end(), std::back_inserter(entries));
  touching_ = std::move(now);
  for (const Pair& entry : entries) Deliver(entry);
}

// Components react to an entry as they like: switch colliders off, destroy either object, add
// new ones. Each side hears it as long as both objects are still there. Disabled components
// hear it too, so that they can wake up in answer.
class TriggerDelivery {
 public:
  struct Side {
    SceneObject* object;
    std::shared_ptr<bool> alive;
  };
  static Side Of(const Body& body) { return {body.object, body.collider->alive_}; }

  static void Tell(const Side& self, const Side& other) {
    if (!*self.alive || !*other.alive) return;
    const size_t count = self.object->components().size();
    for (size_t i = 0; i < count; ++i) {
      if (!*self.alive || !*other.alive) return;
      Component& component = *self.object->components()[i];
      if (!component.destroyed()) component.OnTriggerEnter(*other.object);
    }
  }
};

void PhysicsScene::Deliver(const Pair& entry) {
  const Body* trigger = Find(entry.first);
  const Body* other = Find(entry.second);
  if (!trigger || !other) return;
  const auto triggerSide = TriggerDelivery::Of(*trigger);
  const auto otherSide = TriggerDelivery::Of(*other);
  TriggerDelivery::Tell(triggerSide, otherSide);
  TriggerDelivery::Tell(otherSide, triggerSide);
}

}  // namespace fl
