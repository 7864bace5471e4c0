#pragma once
// Collide-and-slide for an upright capsule: a lift by the step height, the walk along the
// ground, and the drop back down, each a chain of capsule sweeps that slide along what they hit.
#include "platform/core/math.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/detail/physics_scene.h"

namespace fl {

struct MotionSettings {
  MoverQuery capsule;
  float skin = 0.02f;
  float stepOffset = 0.3f;
  float cosSlopeLimit = 0.7071f;
};

struct MotionResult {
  Vec3 end{0, 0, 0};  // the capsule's centre
  CollisionFlags flags = CollisionFlags::None;
};

// Where the capsule centred at start ends up after motion; wasGrounded allows stepping up.
MotionResult SolveMotion(const PhysicsScene& scene, const MotionSettings& settings, Vec3 start, Vec3 motion,
                         bool wasGrounded);

}  // namespace fl
