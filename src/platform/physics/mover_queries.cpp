// The character's questions of the collision world: where does its capsule first meet something
// solid on the way, and what does it overlap where it stands.
#include <algorithm>

#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/body_shape.h"
#include "platform/physics/detail/physics_scene.h"

namespace fl {
namespace {

// A surface counts as in the way only when the motion goes into it by more than this cosine;
// a capsule sliding along a wall it touches is not stopped by it.
constexpr float kFacing = 1e-4f;

// The sweep, the overlap test and the probe ray all filter through this, so they agree on what is
// solid to the mover. It reads the Body through the user pointer, which PhysicsScene::Add sets
// before the object joins the collision world; every object put there must carry one.
bool Blocks(const MoverQuery& mover, const btBroadphaseProxy* proxy) {
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  const Body& body = *static_cast<const Body*>(object->getUserPointer());
  if (body.role == ColliderRole::Trigger || !body.Live()) return false;
  if (!(LayerBit(body.object->layer()) & mover.layerMask)) return false;
  // Objects below the mover in the tree are passed through like the mover itself; otherwise its
  // own collider or something it carries would stop it at once.
  return body.object != mover.self && !body.object->IsDescendantOf(mover.self);
}

class FirstBlock : public btCollisionWorld::ConvexResultCallback {
 public:
  FirstBlock(const MoverQuery& mover, const btVector3& direction) : mover_(mover), direction_(direction) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return Blocks(mover_, proxy); }
  // Each refusal returns the closest fraction unchanged, so the search goes on with the same
  // limit. That limit starts at 1, and a hit at exactly 1, the very end of the sweep, is not
  // taken.
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    btVector3 normal = normalInWorldSpace
                           ? result.m_hitNormalLocal
                           : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    if (normal.length2() < 1e-12f) return m_closestHitFraction;
    normal.normalize();
    // With a unit direction (1, 0, 0), a wall facing back with normal (-1, 0, 0) gives -1 and
    // blocks, while a wall alongside with normal (0, 0, 1) gives 0 and is skipped. A surface the
    // motion is leaving gives a positive value and is skipped too.
    if (normal.dot(direction_) > -kFacing || result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    normal_ = normal;
    // Bullet hands over the point of a convex sweep in world space despite the field's name, so
    // unlike the normal it needs no rotation.
    point_ = result.m_hitPointLocal;
    return m_closestHitFraction;
  }
  btVector3 normal_{0, 1, 0};
  btVector3 point_{0, 0, 0};

 private:
  const MoverQuery& mover_;
  btVector3 direction_;
};

class Overlaps : public btCollisionWorld::ContactResultCallback {
 public:
  Overlaps(const MoverQuery& mover, const btCollisionObject& probe) : mover_(mover), probe_(probe) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return Blocks(mover_, proxy); }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    const btScalar distance = point.getDistance();
    // Bullet reports gaps as positive and overlap as negative distances, so bare contact at 0 is
    // no penetration. A distance of -0.02 is stored below as a depth of 0.02.
    if (distance >= 0) return 0;
    // The normal points at the first object of the pair; the way out is towards the probe.
    const btVector3 normal = a->getCollisionObject() == &probe_ ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
    if (normal.length2() < 1e-12f) return 0;
    found.push_back(Penetration{glm::normalize(FromBt(normal)), -distance});
    return 0;
  }
  // One entry for each contact point kept, so the same body can appear several times.
  std::vector<Penetration> found;

 private:
  const MoverQuery& mover_;
  const btCollisionObject& probe_;
};

class FirstSolid : public btCollisionWorld::ClosestRayResultCallback {
 public:
  FirstSolid(const MoverQuery& mover, const btVector3& from, const btVector3& to)
      : ClosestRayResultCallback(from, to), mover_(mover) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!Blocks(mover_, proxy)) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const Body& body = *static_cast<const Body*>(object->getUserPointer());
    // A body that already holds the ray's start is left out, so the ray reports the first solid it
    // enters from outside.
    return !ShapeContains(body.shape.kind, *body.btShape, object->getWorldTransform(), FromBt(m_rayFromWorld));
  }

 private:
  const MoverQuery& mover_;
};

}  // namespace

// Casts a thin ray where Sweep moves the whole capsule. The hit fraction times length is a
// distance only if direction has unit length: fraction 0.25 of a length of 2 gives 0.5.
std::optional<SweepHit> PhysicsScene::Probe(const MoverQuery& mover, Vec3 from, Vec3 direction, float length) const {
  const btVector3 start = ToBt(from);
  const btVector3 end = ToBt(from + direction * length);
  FirstSolid first(mover, start, end);
  collisionWorld_.rayTest(start, end, first);
  if (!first.hasHit()) return std::nullopt;
  return SweepHit{first.m_closestHitFraction * length, glm::normalize(FromBt(first.m_hitNormalWorld)),
                  FromBt(first.m_hitPointWorld)};
}

std::optional<SweepHit> PhysicsScene::Sweep(const MoverQuery& mover, Vec3 from, Vec3 direction, float length) const {
  // Written as a negation so that a NaN length is turned away along with zero and negative ones.
  if (!(length > 0)) return std::nullopt;
  // Bullet wants the distance between the centres of the two end spheres, not the full height:
  // radius 0.3 and halfSegment 0.6 give 1.2 here and a capsule 1.8 tall. It stands along Y, and
  // the identity rotations keep it upright.
  btCapsuleShape capsule(mover.radius, 2 * mover.halfSegment);
  const btTransform start(btQuaternion::getIdentity(), ToBt(from));
  const btTransform end(btQuaternion::getIdentity(), ToBt(from + direction * length));
  FirstBlock first(mover, ToBt(direction));
  collisionWorld_.convexSweepTest(&capsule, start, end, first);
  if (!first.hasHit()) return std::nullopt;
  return SweepHit{first.m_closestHitFraction * length, FromBt(first.normal_), FromBt(first.point_)};
}

std::vector<Penetration> PhysicsScene::Penetrations(const MoverQuery& mover, Vec3 at) const {
  btCapsuleShape capsule(mover.radius, 2 * mover.halfSegment);
  // The probe is never added to the collision world, so other queries can't meet it and it needs
  // no Body behind its user pointer. It keeps a bare pointer to the capsule, which must live until
  // the test is over.
  btCollisionObject probe;
  probe.setCollisionShape(&capsule);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(at)));
  Overlaps overlaps(mover, probe);
  collisionWorld_.contactTest(&probe, overlaps);
  // A member of a local is not moved on return by itself; the explicit move spares a copy of the
  // list.
  return std::move(overlaps.found);
}

}  // namespace fl
