#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "physics_fixture.h"

namespace fl::test {
namespace {

class Door : public Component {
 public:
  float speed = 180;  // degrees per second: open in 0.5 s
  float angle = 0;
  float target = 0;
  void Update() override {
    const float step = std::min(speed * time().deltaTime, std::fabs(target - angle));
    angle += target > angle ? step : -step;
    object().SetLocalEulerAngles({0, angle, 0});
  }
};

// A door leaf 1 m wide hangs from a hinge at the origin; closed, it spans x 0..1 at z = 2.
class DoorTest : public PhysicsTest {
 protected:
  DoorTest() : hinge(world.CreateObject("Hinge")) {
    hinge.SetPosition({0, 0, 2});
    SceneObject& leaf = hinge.AddChild("Leaf");
    leaf.SetLocalPosition({0.5f, 0, 0});
    leaf.AddComponent<BoxCollider>([](BoxCollider& b) { b.size = {1, 2, 0.05f}; });
    door = &hinge.AddComponent<Door>();
  }

  const SceneObject* HitAlong(Vec3 origin, Vec3 direction) {
    RaycastHit hit;
    return Physics::Raycast(origin, direction, 10, kAllLayers, hit) ? hit.object : nullptr;
  }

  SceneObject& hinge;
  Door* door = nullptr;
};

TEST_F(DoorTest, CollidersFollowASwingingDoor) {
  const SceneObject* leaf = hinge.FindChild("Leaf");
  const Vec3 throughDoorway{0.5f, 0, 0};
  const Vec3 acrossOpenDoor{-1, 0, 2.5f};
  EXPECT_EQ(HitAlong(throughDoorway, kForward), leaf);
  EXPECT_EQ(HitAlong(acrossOpenDoor, kRight), nullptr);

  door->target = -90;  // the leaf ends along +Z from the hinge
  Frames(15);          // a quarter of a second: half open
  EXPECT_EQ(HitAlong({0.9f, 0, 0}, kForward), nullptr) << "the far end of the doorway clears first";
  Frames(30);
  EXPECT_NEAR(hinge.localEulerAngles().y, 270, 0.01f);
  EXPECT_EQ(HitAlong(throughDoorway, kForward), nullptr);
  EXPECT_EQ(HitAlong(acrossOpenDoor, kRight), leaf);
}

TEST_F(PhysicsTest, CollidersFollowMovesAndScaleWithoutWaitingForAFrame) {
  SceneObject& crate = Box("Crate", {0, 0, 3}, {1, 1, 1});
  RaycastHit hit;
  crate.SetPosition({0, 0, 6});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, 20, kAllLayers, hit));
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
  crate.SetLocalScale({1, 1, 4});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, 20, kAllLayers, hit));
  EXPECT_NEAR(hit.distance, 4, 1e-3f);
  crate.SetLocalEulerAngles({0, 90, 0});  // now 4 m wide and 1 m deep
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, 20, kAllLayers, hit));
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
  ASSERT_TRUE(Physics::Raycast({1.9f, 0, 0}, kForward, 20, kAllLayers, hit));
  EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
}

}  // namespace
}  // namespace fl::test
