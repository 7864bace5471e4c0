#pragma once
// Bullet shapes and poses made from a collider's shape and its object's world matrix.
#include <btBulletCollisionCommon.h>

#include <memory>

#include "platform/core/math.h"
#include "platform/physics/collider_shape.h"

namespace fl {

Vec3 ScaleOf(const Mat4& matrix);
std::unique_ptr<btConvexShape> MakeBodyShape(const ColliderShape& shape, const Vec3& scale);
btTransform BodyPose(const ColliderShape& shape, const Mat4& matrix, const Quat& rotation);
// Whether a world point lies in a body's shape (on its surface counts as in).
bool ShapeContains(ShapeKind kind, const btConvexShape& shape, const btTransform& pose, const Vec3& point);

inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace fl
