/*
 * Builds a Bullet convex shape from a collider's shape, places it in the world and tests points
 * against it. MakeBodyShape bakes the object's scale into the dimensions, so the pose from
 * BodyPose carries only rotation and translation. ShapeContains depends on that split and on being
 * given the kind the shape was built with, since it casts by kind.
 */
#include "platform/physics/detail/body_shape.h"

#include <algorithm>
#include <cmath>

namespace fl {
namespace {

// Shapes never shrink to nothing: a zero scale leaves a sliver that rays can still miss.
constexpr float kMinExtent = 1e-4f;
// Bullet rounds box edges by the margin; a thin one keeps furniture corners square.
constexpr float kBoxMargin = 0.004f;

float MaxOf(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

std::unique_ptr<btConvexShape> MakeBox(const ColliderShape& s, const Vec3& scale) {
  // Bullet takes half edges, and abs lets a mirrored object keep a valid box: size 2 at scale -3
  // gives a half extent of 3.
  const Vec3 half = glm::max(glm::abs(s.size * scale) * 0.5f, Vec3(kMinExtent));
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // The margin stays at or below half the thinnest half extent, so a sheet with half thickness
  // 0.002 gets 0.001 instead of 0.004.
  box->setMargin(std::min(kBoxMargin, 0.5f * std::min({half.x, half.y, half.z})));
  return box;
}

std::unique_ptr<btConvexShape> MakeCapsule(const ColliderShape& s, const Vec3& scale) {
  // Clamped because it indexes scale below.
  const int axis = std::clamp(s.direction, 0, 2);
  const float across = axis == 0   ? MaxOf(scale.y, scale.z)
                       : axis == 1 ? MaxOf(scale.x, scale.z)
                                   : MaxOf(scale.x, scale.y);
  const float radius = std::max(std::fabs(s.radius) * across, kMinExtent);
  const float length = std::fabs(s.height * scale[axis]);
  // Bullet wants only the part between the caps: height 2 with radius 0.5 leaves 1, while height
  // 0.5 leaves 0, which is a sphere.
  const float straight = std::max(length - 2 * radius, 0.0f);
  if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, straight);
  if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, straight);
  return std::make_unique<btCapsuleShape>(radius, straight);
}

}  // namespace

// Column lengths drop the sign of a mirrored axis; the shape makers take absolute values anyway.
Vec3 ScaleOf(const Mat4& m) { return {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))}; }

std::unique_ptr<btConvexShape> MakeBodyShape(const ColliderShape& s, const Vec3& scale) {
  switch (s.kind) {
    case ShapeKind::Box: return MakeBox(s, scale);
    case ShapeKind::Sphere: {
      const float across = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
      return std::make_unique<btSphereShape>(std::max(std::fabs(s.radius) * across, kMinExtent));
    }
    case ShapeKind::Capsule: return MakeCapsule(s, scale);
  }
  return MakeBox(s, scale);
}

btTransform BodyPose(const ColliderShape& s, const Mat4& matrix, const Quat& rotation) {
  // The centre goes through the full matrix, so even an upright shape's offset turns and scales
  // with its object.
  const Vec3 origin = Vec3(matrix * Vec4(s.center, 1));
  const Quat q = s.upright ? Quat(1, 0, 0, 0) : rotation;
  // Bullet's quaternion takes w last, whereas Quat's constructor above takes it first.
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBt(origin));
}

bool ShapeContains(ShapeKind kind, const btConvexShape& shape, const btTransform& pose, const Vec3& point) {
  const btVector3 local = pose.invXform(ToBt(point));
  switch (kind) {
    case ShapeKind::Box: {
      const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
      return std::fabs(local.x()) <= half.x() && std::fabs(local.y()) <= half.y() && std::fabs(local.z()) <= half.z();
    }
    case ShapeKind::Sphere: {
      const btScalar r = static_cast<const btSphereShape&>(shape).getRadius();
      return local.length2() <= r * r;
    }
    case ShapeKind::Capsule: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      const int axis = capsule.getUpAxis();
      btVector3 onSegment(0, 0, 0);
      // The nearest point on the capsule's inner segment; a point is inside when it lies within
      // one radius of it.
      onSegment[axis] = std::clamp(local[axis], -capsule.getHalfHeight(), capsule.getHalfHeight());
      const btScalar r = capsule.getRadius();
      return (local - onSegment).length2() <= r * r;
    }
  }
  return false;
}

}  // namespace fl
