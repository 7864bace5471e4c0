/*
 * Ties each collider to a body in its world's shared collision scene: enabling adds the body,
 * disabling or destroying removes it. The Shape overrides copy the public fields into the
 * description the scene builds from, unscaled.
 */
#include "platform/physics/collider.h"

#include "platform/core/reflection.h"
#include "platform/physics/detail/physics_scene.h"

namespace fl {

Collider::~Collider() {
  *alive_ = false;
  Leave();
}

void Collider::OnEnable() {
  // A repeated enable would otherwise overwrite the id and strand the first body in the scene.
  if (bodyId_ != 0) return;
  scene_ = PhysicsScene::Acquire(world());
  bodyId_ = scene_->Add(*this);
}

void Collider::OnDisable() { Leave(); }

// Also runs from the destructor, when a world goes without deactivating its objects first.
void Collider::Leave() {
  // Id 0 means no body, which makes a second call harmless. The scene is released last, as this
  // may be its final reference.
  if (bodyId_ != 0) scene_->Remove(bodyId_);
  bodyId_ = 0;
  scene_.reset();
}

ColliderShape BoxCollider::Shape() const {
  ColliderShape s;
  s.kind = ShapeKind::Box;
  s.center = center;
  s.size = size;
  return s;
}

ColliderShape SphereCollider::Shape() const {
  ColliderShape s;
  s.kind = ShapeKind::Sphere;
  s.center = center;
  s.radius = radius;
  return s;
}

ColliderShape CapsuleCollider::Shape() const {
  ColliderShape s;
  s.kind = ShapeKind::Capsule;
  s.center = center;
  s.radius = radius;
  s.height = height;
  s.direction = direction;
  return s;
}

}  // namespace fl

using fl::BoxCollider;
using fl::CapsuleCollider;
using fl::Collider;
using fl::SphereCollider;

FL_REGISTER(Collider) {
  FL_FIELD(center);
  FL_FIELD(isTrigger);
}

FL_REGISTER(BoxCollider) {
  c.Base<Collider>();
  FL_FIELD(size);
}

FL_REGISTER(SphereCollider) {
  c.Base<Collider>();
  FL_FIELD(radius);
}

FL_REGISTER(CapsuleCollider) {
  c.Base<Collider>();
  FL_FIELD(radius);
  FL_FIELD(height);
  FL_FIELD(direction);
}
