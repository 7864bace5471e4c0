#pragma once
// Colliders: shapes on scene objects that ray casts hit, that the character cannot pass and,
// marked as triggers, that report who walks into them. A collider follows its object's world
// pose and scale; it is in the collision world while its object is active and it is enabled.
#include <cstdint>
#include <memory>

#include "platform/core/component.h"
#include "platform/physics/collider_shape.h"

namespace fl {

class PhysicsScene;
class TriggerDelivery;

class Collider : public Component {
 public:
  Vec3 center{0, 0, 0};
  // A trigger blocks nothing; when something solid starts touching it, OnTriggerEnter goes to
  // the components of both objects (disabled ones too, so that they can wake up in answer).
  // Touches count from a character, or from a collider game code has moved.
  bool isTrigger = false;

  ~Collider() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual ColliderShape Shape() const = 0;
  virtual ColliderRole Role() const { return isTrigger ? ColliderRole::Trigger : ColliderRole::Solid; }
  bool inCollisionWorld() const { return bodyId_ != 0; }

 protected:
  PhysicsScene* scene() const { return scene_.get(); }
  uint64_t bodyId() const { return bodyId_; }

 private:
  friend class TriggerDelivery;
  void Leave();

  std::shared_ptr<PhysicsScene> scene_;
  uint64_t bodyId_ = 0;
  // False once the collider (and so, mid-frame, its object) is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1, 1, 1};
  ColliderShape Shape() const override;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  ColliderShape Shape() const override;
};

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;
  int direction = 1;  // 0 X, 1 Y, 2 Z
  ColliderShape Shape() const override;
};

}  // namespace fl
