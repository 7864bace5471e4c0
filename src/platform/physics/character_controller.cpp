/*
 * Moves a capsule through the collision world and carries its object along. Move syncs the world,
 * reads the scaled capsule back from its Bullet body, lets SolveMotion find the end point, then
 * shifts the object and records what happened. The grounded state left by one move is an input to
 * the next, where it permits stepping up. FitsAt tests the same capsule at another place without
 * moving anything.
 */
#include "platform/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"
#include "platform/physics/detail/body_shape.h"
#include "platform/physics/detail/character_motion.h"
#include "platform/physics/physics.h"

namespace fl {
namespace {

constexpr float kMinRadius = 0.01f;
constexpr float kMinSkin = 0.001f;
// A ramp built at exactly the slope limit is still walkable.
constexpr float kSlopeTolerance = 1e-3f;

}  // namespace

ColliderShape CharacterController::Shape() const {
  ColliderShape s;
  s.kind = ShapeKind::Capsule;
  s.center = center;
  s.radius = std::max(radius, kMinRadius);
  s.height = height;
  s.direction = 1;
  s.upright = true;
  // Moves stop a skin's width short of solids, so a trigger lying flush with one still counts as
  // touched across that gap.
  s.touchReach = std::max(skinWidth, kMinSkin);
  return s;
}

void CharacterController::OnDisable() {
  Collider::OnDisable();
  // Move returns early while disabled, so the last speed would otherwise stay on show.
  velocity_ = {0, 0, 0};
}

CollisionFlags CharacterController::Move(Vec3 motion) {
  if (!isActiveAndEnabled() || !scene()) return CollisionFlags::None;
  PhysicsScene& physics = *scene();
  // Obstacles must be in place before the sweeps, and the sizes read below come from this body's
  // shape, so both syncs precede Find.
  physics.Sync();
  physics.SyncOne(bodyId());  // its own capsule as sized now
  const Body* body = physics.Find(bodyId());
  if (!body) return CollisionFlags::None;
  // The cast holds because Shape always asks for a capsule; its dimensions already include the
  // object's scale.
  const auto& capsule = static_cast<const btCapsuleShape&>(*body->btShape);
  MotionSettings settings;
  settings.capsule.radius = capsule.getRadius();
  settings.capsule.halfSegment = capsule.getHalfHeight();
  settings.capsule.layerMask = layerMask;
  settings.capsule.self = &object();
  settings.skin = std::max(skinWidth, kMinSkin);
  // A step is at most the capsule's full height: radius 0.3 and half segment 0.6 allow 1.8.
  settings.stepOffset = std::clamp(stepOffset, 0.0f, 2 * (settings.capsule.radius + settings.capsule.halfSegment));
  // Cosine falls as the slope grows, so subtracting widens the limit: 45 degrees gives about
  // 0.7061, or roughly 45.08 degrees.
  settings.cosSlopeLimit = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f))) - kSlopeTolerance;
  // A motion with NaN or infinity becomes zero but is still solved, so the capsule can be pushed
  // out of an overlap.
  if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) motion = {0, 0, 0};
  if (glm::length(motion) > Physics::kMaxRayDistance) motion = glm::normalize(motion) * Physics::kMaxRayDistance;

  const Vec3 start = FromBt(body->btObject->getWorldTransform().getOrigin());
  const MotionResult result = SolveMotion(physics, settings, start, motion, grounded_);
  // The body's origin is the capsule's centre, which may sit away from the object's position, so
  // only the difference is applied.
  const Vec3 moved = result.end - start;
  object().SetPosition(object().position() + moved);
  // Queries made right after the move then find the capsule at its new place.
  physics.SyncOne(bodyId());

  const float dt = time().deltaTime;
  velocity_ = dt > 0 ? moved / dt : Vec3(0, 0, 0);
  flags_ = result.flags;
  grounded_ = HasFlag(flags_, CollisionFlags::Below);
  return flags_;
}

bool CharacterController::FitsAt(Vec3 position) const {
  if (!scene()) return true;
  PhysicsScene& physics = *scene();
  physics.Sync();
  const Body* body = physics.Find(bodyId());
  if (!body) return true;
  const auto& capsule = static_cast<const btCapsuleShape&>(*body->btShape);
  MoverQuery query;
  query.radius = capsule.getRadius();
  query.halfSegment = capsule.getHalfHeight();
  query.layerMask = layerMask;
  query.self = &object();
  // The capsule keeps its offset from the object.
  const Vec3 at = position + (FromBt(body->btObject->getWorldTransform().getOrigin()) - object().position());
  const float skin = std::max(skinWidth, kMinSkin);
  for (const Penetration& p : physics.Penetrations(query, at)) {
    // With a skin of 0.02, an overlap of 0.015 still fits and one of 0.03 does not.
    if (p.depth > skin) return false;
  }
  return true;
}

}  // namespace fl

using fl::CharacterController;

// Lists center itself instead of taking Collider's fields, which leaves out isTrigger; Role
// ignores that flag here.
FL_REGISTER(CharacterController) {
  FL_FIELD(center);
  FL_FIELD(height);
  FL_FIELD(radius);
  FL_FIELD(stepOffset);
  FL_FIELD(slopeLimit);
  FL_FIELD(skinWidth);
  FL_FIELD(layerMask);
  // Reported, never set: they say what the last move did.
  c.Reported(
      "isGrounded", [](const CharacterController& m) { return m.isGrounded(); },
      "isGrounded is read-only; it follows Move");
  c.Reported(
      "velocity", [](const CharacterController& m) { return ValueTraits<Vec3>::To(m.velocity()); },
      "velocity is read-only; it follows Move");
}
