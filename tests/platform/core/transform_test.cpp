/*
 * Checks the maths of object poses: conversion between Euler angles and quaternions, world poses
 * built from parents, and setting or keeping a world pose under a parent. Name and path lookup is
 * tested alongside. Comparisons allow a small tolerance because rotations go through
 * floating-point trigonometry.
 */
#include <gtest/gtest.h>

#include "core_fixture.h"

namespace fl::test {
namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class EulerTest : public ::testing::TestWithParam<Vec3> {};

TEST_P(EulerTest, DegreesSurviveTheRoundTrip) {
  const Vec3 e = GetParam();
  const Quat q = EulerToQuat(e);
  const Quat back = EulerToQuat(QuatToEuler(q));
  // Compares rotations, not degrees, since different angles can describe one rotation. q and -q
  // also turn alike, so the absolute dot product must be near 1.
  EXPECT_NEAR(std::fabs(glm::dot(q, back)), 1.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerTest,
                         ::testing::Values(Vec3(0, 0, 0), Vec3(30, 0, 0), Vec3(0, 90, 0), Vec3(0, 0, 45),
                                           Vec3(10, 200, 30), Vec3(89.9f, 10, 0), Vec3(-45, -90, 180)));

TEST(Euler, YawTurnsForwardTowardsRight) {
  ExpectNear(EulerToQuat({0, 90, 0}) * kForward, kRight);
  ExpectNear(EulerToQuat({90, 0, 0}) * kForward, {0, -1, 0});  // pitching down looks at the floor
  // -90 degrees comes back as 270, the same turn written as a positive angle.
  ExpectNear(QuatToEuler(EulerToQuat({0, -90, 0})), {0, 270, 0});
}

TEST_F(CoreTest, WorldPoseFollowsTheParents) {
  SceneObject& parent = world.CreateObject("P");
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  SceneObject& child = parent.AddChild("C");
  child.SetLocalPosition({0, 0, 1});
  // Scale, turn, then shift: (0, 0, 1) doubles to (0, 0, 2), the yaw takes it to (2, 0, 0), and
  // the parent's position makes it (12, 0, 0).
  ExpectNear(child.position(), {12, 0, 0});
  ExpectNear(child.Forward(), kRight);
  child.SetPosition({10, 4, 0});
  // The same steps undone: less the parent's position this is (0, 4, 0), the yaw leaves y alone,
  // and halving gives (0, 2, 0).
  ExpectNear(child.localPosition(), {0, 2, 0});
  // true keeps the world pose, so the local values must be recomputed for life without a parent.
  child.SetParent(nullptr, true);
  ExpectNear(child.position(), {10, 4, 0});
  EXPECT_EQ(world.Find("C"), &child);
}

TEST_F(CoreTest, FindTakesPathsAndUniqueNames) {
  SceneObject& a = world.CreateObject("A");
  a.AddChild("Same").AddChild("Leaf");
  world.CreateObject("B").AddChild("Same");
  std::string error;
  // A bare name must be unique. Both A and B have a child called Same, so Find returns null and
  // explains why instead of picking one.
  EXPECT_EQ(world.Find("Same", &error), nullptr);
  EXPECT_NE(error.find("several"), std::string::npos);
  EXPECT_EQ(world.Find("A/Same/Leaf")->name(), "Leaf");
  EXPECT_EQ(world.Find("Leaf")->Path(), "A/Same/Leaf");
  EXPECT_EQ(world.Find("A/Missing", &error), nullptr);
}

}  // namespace
}  // namespace fl::test
