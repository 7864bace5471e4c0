#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/core/world.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace fl::test {

// Walks like the player does: full speed along `walk` while on the ground, gravity always, the
// air keeping the last ground velocity.
class Walker : public Component {
 public:
  Vec3 walk{0, 0, 0};
  float gravity = 9.81f;
  Vec3 velocity{0, 0, 0};
  CharacterController* controller = nullptr;

  void Update() override {
    const float dt = time().deltaTime;
    if (controller->isGrounded()) velocity = walk;
    velocity.y -= gravity * dt;
    controller->Move(velocity * dt);
  }
};

// A world of its own per test with the Physics-phase pass installed, and builders for the
// furniture of a test room. Boxes are placed by their centre.
class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() { InstallPhysics(world); }

  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) world.Frame(dt);
  }

  SceneObject& Box(const std::string& name, Vec3 centre, Vec3 size, int layer = 0, bool trigger = false) {
    SceneObject& o = world.CreateObject(name);
    o.SetLayer(layer);
    o.SetPosition(centre);
    o.AddComponent<BoxCollider>([&](BoxCollider& b) {
      b.size = size;
      b.isTrigger = trigger;
    });
    return o;
  }

  // A floor whose top is at height 0.
  SceneObject& Floor(float top = 0) { return Box("Floor", {0, top - 0.5f, 0}, {40, 1, 40}); }

  // A character with its feet at `feet` and its origin at the capsule's centre; on the ground
  // there, it starts out grounded.
  CharacterController& Player(Vec3 feet, float skin = 0.02f) {
    SceneObject& o = world.CreateObject("Player");
    o.SetTag("Player");
    o.SetLayer(8);
    o.SetPosition(feet + Vec3(0, 0.9f + skin, 0));
    auto& controller = o.AddComponent<CharacterController>([&](CharacterController& c) { c.skinWidth = skin; });
    controller.Move({0, -0.001f, 0});
    return controller;
  }

  Walker& WalkerOn(CharacterController& controller, Vec3 walk) {
    return controller.object().AddComponent<Walker>([&](Walker& w) {
      w.controller = &controller;
      w.walk = walk;
    });
  }

  static float Feet(const CharacterController& c) { return c.object().position().y - 0.9f; }

  World world;
};

}  // namespace fl::test
