#pragma once
// What a collider asks of the collision world: a shape in its object's own space.
#include "platform/core/math.h"

namespace fl {

enum class ShapeKind { Box, Sphere, Capsule };

// How a collider takes part: it blocks, it only reports entries, or it is a character's capsule
// (which blocks, and whose entries into triggers always count).
enum class ColliderRole { Solid, Trigger, Character };

struct ColliderShape {
  ShapeKind kind = ShapeKind::Box;
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};    // box: full edge lengths
  float radius = 0.5f;   // sphere and capsule
  float height = 2;      // capsule: end to end, caps included
  int direction = 1;     // capsule axis: 0 X, 1 Y, 2 Z
  bool upright = false;  // keeps to the world axes whatever the object's rotation
  float touchReach = 0;  // a gap up to this still counts as touching a trigger
  friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

}  // namespace fl
