#pragma once
// The game scene in the flat, headless, with the player at hand: helpers to stand the player
// somewhere, to read what the controller and the things of the flat hold, and to count sounds.
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "player/controller.h"
#include "support/game_fixture.h"

namespace fl::test {

class FlatTest : public GameTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(EnterGame()); }

  Controller& player() {
    Controller* c = Controller::Instance();
    EXPECT_NE(c, nullptr);
    return *c;
  }

  SceneObject& Object(const std::string& name) {
    SceneObject* o = world().Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }

  // Feet on the floor at (x, z), facing yaw (degrees from +Z towards +X), the view pitched by
  // pitch (positive looks down); one frame runs.
  void StandAt(float x, float z, float yaw = 0, float pitch = 0) {
    Controller& c = player();
    c.object().SetPosition({x, kCentreHeight, z});
    c.FaceTowards(yaw, pitch);
    c.SettleCamera();
    Do("frames 1");
  }

  Vec3 Position() { return player().object().position(); }

  static size_t Sounding(const AudioSource& source) { return source.oneShots().size() + (source.mainSound() ? 1 : 0); }

  // The capsule's centre above the floor: half its height and the skin it keeps.
  static constexpr float kCentreHeight = 0.92f;
};

}  // namespace fl::test
