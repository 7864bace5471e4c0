// Ray casts: Bullet walks the broadphase along the ray; the callbacks pick what a ray may hit.
#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/body_shape.h"
#include "platform/physics/detail/physics_scene.h"

namespace fl {
namespace {

// Relies on PhysicsScene::Add having stored the Body as user pointer; there is no check for null.
const Body& BodyOf(const btCollisionObject* object) { return *static_cast<const Body*>(object->getUserPointer()); }

// What one cast may hit, tested per collider before Bullet works out an exact intersection.
// NearestRay and EveryRay share it, so both kinds of cast pass through the same things.
struct RayFilter {
  Vec3 origin;
  uint32_t layerMask;
  bool hitTriggers;

  // A ray that starts inside a collider passes out of it unseen, as a camera inside a trigger
  // zone or the player's own capsule must not be blocked by it.
  bool Accepts(const btBroadphaseProxy* proxy) const {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const Body& body = BodyOf(object);
    if (!body.Live() || !(LayerBit(body.object->layer()) & layerMask)) return false;
    if (body.role == ColliderRole::Trigger && !hitTriggers) return false;
    // The test uses the pose held by the Bullet object, not the scene object's current one, so the
    // scene must be synced before the cast.
    return !ShapeContains(body.shape.kind, *body.btShape, object->getWorldTransform(), origin);
  }
};

struct Ray {
  btVector3 from;
  btVector3 to;
  Vec3 direction;
  float length;
};

// Cuts the reach and normalises the direction, which may have any usable length. Direction (0, 0,
// 2) with a reach of 5000 becomes unit (0, 0, 1) and length 1000, so the ray ends 1000 along Z
// from the origin.
std::optional<Ray> MakeRay(Vec3 origin, Vec3 direction, float maxDistance) {
  const float length = std::min(maxDistance, Physics::kMaxRayDistance);
  const float norm = glm::length(direction);
  // The negated comparisons also catch NaN. A zero or tiny direction would make the division below
  // blow up, and an infinite one would give no unit vector; such a ray hits nothing.
  if (!(length > 0) || !(norm > 1e-8f) || !std::isfinite(norm)) return std::nullopt;
  const Vec3 unit = direction / norm;
  return Ray{ToBt(origin), ToBt(origin + unit * length), unit, length};
}

// Turns Bullet's fraction of the ray into world units: 0.25 of a ray 10 long is a distance of 2.5,
// and the point lies that far from the start along the unit direction. The normal must already be
// in world space.
RaycastHit MakeHit(const Ray& ray, const btCollisionObject* object, const btVector3& normal, btScalar fraction) {
  const Body& body = BodyOf(object);
  RaycastHit hit;
  hit.object = body.object;
  hit.collider = body.collider;
  hit.distance = fraction * ray.length;
  hit.point = FromBt(ray.from) + ray.direction * hit.distance;
  hit.normal = glm::normalize(FromBt(normal));
  return hit;
}

class NearestRay : public btCollisionWorld::RayResultCallback {
 public:
  NearestRay(const Ray& ray, const RayFilter& filter) : ray_(ray), filter_(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.Accepts(proxy); }
  // No comparison is needed: Bullet reports only hits nearer than m_closestHitFraction, so
  // lowering it each time leaves the nearest one at the end.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    normal_ = normalInWorldSpace ? result.m_hitNormalLocal
                                 : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return m_closestHitFraction;
  }
  // Valid only after hasHit, since until then there is no collision object to read the Body from.
  RaycastHit Hit() const { return MakeHit(ray_, m_collisionObject, normal_, m_closestHitFraction); }

 private:
  const Ray& ray_;
  const RayFilter& filter_;
  btVector3 normal_{0, 0, 0};
};

class EveryRay : public btCollisionWorld::RayResultCallback {
 public:
  EveryRay(const Ray& ray, const RayFilter& filter) : ray_(ray), filter_(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.Accepts(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    m_collisionObject = result.m_collisionObject;
    const btVector3 normal = normalInWorldSpace
                                 ? result.m_hitNormalLocal
                                 : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    hits.push_back(MakeHit(ray_, result.m_collisionObject, normal, result.m_hitFraction));
    // The limit is never lowered, so it stays at 1 and colliders behind this hit are still
    // reported. Returning the hit's own fraction, as NearestRay does, could lose them.
    return m_closestHitFraction;
  }
  std::vector<RaycastHit> hits;

 private:
  const Ray& ray_;
  const RayFilter& filter_;
};

}  // namespace

bool PhysicsScene::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, bool hitTriggers,
                           RaycastHit& hit) const {
  const auto ray = MakeRay(origin, direction, maxDistance);
  if (!ray) return false;
  const RayFilter filter{origin, layerMask, hitTriggers};
  // The callback keeps references to the ray and the filter, so both must outlive the cast.
  NearestRay nearest(*ray, filter);
  collisionWorld_.rayTest(ray->from, ray->to, nearest);
  if (!nearest.hasHit()) return false;
  // Written only on success; after a miss or an unusable ray the caller's hit is unchanged.
  hit = nearest.Hit();
  return true;
}

std::vector<RaycastHit> PhysicsScene::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                                 bool hitTriggers) const {
  const auto ray = MakeRay(origin, direction, maxDistance);
  if (!ray) return {};
  const RayFilter filter{origin, layerMask, hitTriggers};
  EveryRay every(*ray, filter);
  collisionWorld_.rayTest(ray->from, ray->to, every);
  // Bullet reports hits in the order it walks the broadphase, not by distance. Hits at equal
  // distance come out in no fixed order.
  std::sort(every.hits.begin(), every.hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return std::move(every.hits);
}

}  // namespace fl
