#pragma once
// One frame of a benchmark walker: straight ahead on the ground, falling when not, turning an odd
// angle whenever a wall stops it, so a walk covers the whole flat.
#include <cmath>

#include "platform/core/math.h"
#include "platform/physics/character_controller.h"

namespace fl::bench {

inline void WalkStep(CharacterController& controller, float dt, float& heading, Vec3& velocity) {
  const Vec3 ahead{std::sin(glm::radians(heading)), 0, std::cos(glm::radians(heading))};
  if (controller.isGrounded()) velocity = ahead * 2.0f;
  velocity.y -= 9.81f * dt;
  controller.Move(velocity * dt);
  if (controller.isGrounded() && glm::length(Vec3(controller.velocity().x, 0, controller.velocity().z)) < 1) {
    heading += 97;  // not a right angle, so the walk covers the flat
  }
}

}  // namespace fl::bench
