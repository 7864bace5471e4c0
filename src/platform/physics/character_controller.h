#pragma once
// The character's capsule: moved by game code with collisions. It slides along walls, steps up
// small ledges, stands on slopes up to slopeLimit, never tunnels through a wall however far one
// move goes, and pushes itself out of anything that has moved into it. The capsule stays upright
// and is in the collision world like any collider, so rays on its object's layer hit it.
#include <cstdint>

#include "platform/physics/collider.h"
#include "platform/physics/layers.h"

namespace fl {

enum class CollisionFlags : uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
  return (static_cast<uint32_t>(flags) & static_cast<uint32_t>(flag)) != 0;
}

class CharacterController : public Collider {
 public:
  float height = 1.8f;  // end to end
  float radius = 0.3f;
  float stepOffset = 0.3f;          // the highest ledge it walks up onto
  float slopeLimit = 45;            // degrees; steeper ground is a wall
  float skinWidth = 0.02f;          // the gap it keeps to what it touches
  uint32_t layerMask = kAllLayers;  // the layers that block it

  // Moves the object by motion, stopped and deflected by what is in the way. A disabled
  // controller does not move.
  CollisionFlags Move(Vec3 motion);
  // Whether the capsule, with its object at position, would overlap nothing that blocks it by
  // more than the skin. Without a collision world nothing is in the way.
  bool FitsAt(Vec3 position) const;

  bool isGrounded() const { return grounded_; }
  // What the last move achieved, per second of game time.
  Vec3 velocity() const { return velocity_; }
  CollisionFlags collisionFlags() const { return flags_; }

  ColliderShape Shape() const override;
  ColliderRole Role() const override { return ColliderRole::Character; }  // never a trigger
  void OnDisable() override;

 private:
  bool grounded_ = false;
  Vec3 velocity_{0, 0, 0};
  CollisionFlags flags_ = CollisionFlags::None;
};

}  // namespace fl
