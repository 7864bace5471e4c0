/*
 * Casts rays through small scenes and checks what comes back: which object, where, at what
 * distance, and under which mask, trigger and reach settings. RayTest lines up three boxes along
 * +Z, and its tests change one condition at a time, so the expected answer moves from one box to
 * the next. The later tests build their own scene in the plain fixture's world, check the layer
 * name table, or read and write physics fields by name through reflection. No frame is run between
 * a change and the cast that looks for it, except where a test runs one on purpose.
 */
#include <gtest/gtest.h>

#include <limits>

#include "physics_fixture.h"
#include "platform/core/reflection.h"

namespace fl::test {
namespace {

constexpr float kEps = 1e-3f;

// Along +Z from the origin: a box on layer 8 at 2 m, a box on layer 0 at 5 m, a trigger at 1 m.
class RayTest : public PhysicsTest {
 protected:
  // Box takes centres, so a near face lies half a depth closer: 2.5 - 0.5 = 2 for nearBox, 5.5 -
  // 0.5 = 5 for farBox and 1.25 - 0.25 = 1 for zone.
  RayTest()
      : nearBox(Box("Near", {0, 0, 2.5f}, {1, 1, 1}, 8)),
        farBox(Box("Far", {0, 0, 5.5f}, {1, 1, 1}, 0)),
        zone(Box("Zone", {0, 0, 1.25f}, {1, 1, 0.5f}, 0, true)) {}

  RaycastHit Cast(uint32_t mask, bool triggers = false, Vec3 origin = {0, 0, 0}) {
    RaycastHit hit;
    // A miss returns a fresh RaycastHit, so callers can read `object` without depending on what
    // Raycast left in `hit`.
    if (!Physics::Raycast(origin, kForward, 20, mask, hit, triggers)) return {};
    return hit;
  }

  // The world in the base class holds these objects; the references must not be used once a
  // destroyed object has been freed.
  SceneObject& nearBox;
  SceneObject& farBox;
  SceneObject& zone;
};

TEST_F(RayTest, NearestHitCarriesObjectColliderPointNormalAndDistance) {
  RaycastHit hit;
  // The direction has length 3 on purpose: the distance must still be 2 in world units, not 2/3 of
  // the direction. The height of 0.2 stays within the box face, so it must come back unchanged in
  // the hit point.
  ASSERT_TRUE(Physics::Raycast({0, 0.2f, 0}, {0, 0, 3}, 20, kAllLayers, hit));
  EXPECT_EQ(hit.object, &nearBox);
  EXPECT_EQ(hit.collider, nearBox.GetComponent<BoxCollider>());
  EXPECT_NEAR(hit.distance, 2, kEps);
  EXPECT_NEAR(hit.point.z, 2, kEps);
  EXPECT_NEAR(hit.point.y, 0.2f, kEps);
  EXPECT_NEAR(hit.normal.z, -1, kEps);

  // The boxes were created near, far, zone, so the expected order zone, near, far shows that the
  // hits are sorted by distance, not by creation.
  const auto all = Physics::RaycastAll({0, 0, 0}, kForward, 20, kAllLayers, true);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].object, &zone);
  EXPECT_EQ(all[1].object, &nearBox);
  EXPECT_EQ(all[2].object, &farBox);
}

TEST_F(RayTest, MaskTriggersAndReachDecideWhatIsHit) {
  struct Case {
    const char* what;
    uint32_t mask;
    bool triggers;
    float reach;
    const SceneObject* expected;
  };
  // Reaches of 1.9 and 2.01 bracket the near face at 2. Asking for triggers does not override the
  // mask: zone is on layer 0, so LayerBit(8) still leaves it out.
  const Case cases[] = {
      {"all layers", kAllLayers, false, 20, &nearBox},
      {"near layer masked out", LayerBit(0), false, 20, &farBox},
      {"only the near layer", LayerBit(8), false, 20, &nearBox},
      {"no layer", 0, false, 20, nullptr},
      {"triggers asked for", kAllLayers, true, 20, &zone},
      {"trigger out of the mask", LayerBit(8), true, 20, &nearBox},
      {"too short to reach", kAllLayers, false, 1.9f, nullptr},
      {"just long enough", kAllLayers, false, 2.01f, &nearBox},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    const bool hitSomething = Physics::Raycast({0, 0, 0}, kForward, c.reach, c.mask, hit, c.triggers);
    EXPECT_EQ(hitSomething ? hit.object : nullptr, c.expected) << c.what;
  }
}

TEST_F(RayTest, RayStartingInsideABoxPassesOutOfIt) {
  // Each origin is the centre of a box, which must not be reported itself; the next box ahead is.
  // From the centre of farBox nothing lies ahead, so that cast misses.
  EXPECT_EQ(Cast(kAllLayers, false, {0, 0, 2.5f}).object, &farBox);
  EXPECT_EQ(Cast(kAllLayers, true, {0, 0, 1.25f}).object, &nearBox);
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 0, 5.5f}, kForward, 20, kAllLayers, hit));
}

TEST_F(RayTest, DegenerateRaysHitNothing) {
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 20, kAllLayers, hit));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward, 0, kAllLayers, hit));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward, -5, kAllLayers, hit));
  // An infinite reach is valid, unlike a zero or negative one.
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, kForward, std::numeric_limits<float>::infinity(), kAllLayers, hit));
  EXPECT_EQ(hit.object, &nearBox);
}

TEST_F(RayTest, InactiveDisabledAndDestroyedCollidersAreOutOfTheWorld) {
  nearBox.SetActive(false);
  EXPECT_EQ(Cast(kAllLayers).object, &farBox);
  nearBox.SetActive(true);
  EXPECT_EQ(Cast(kAllLayers).object, &nearBox);

  // Switching off the collider alone must work like switching off the whole object, and both must
  // be reversible without a frame in between.
  nearBox.GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(Cast(kAllLayers).object, &farBox);
  nearBox.GetComponent<BoxCollider>()->SetEnabled(true);
  EXPECT_EQ(Cast(kAllLayers).object, &nearBox);

  world.Destroy(nearBox);  // gone at once for rays, freed at the end of the frame
  EXPECT_EQ(Cast(kAllLayers).object, &farBox);
  // The frame frees the object, and the second cast checks that no stale collider is left behind.
  Frames(1);
  EXPECT_EQ(Cast(kAllLayers).object, &farBox);
}

TEST_F(RayTest, LayerChangesCountAtOnce) {
  nearBox.SetLayer(kIgnoreRaycastLayer);
  EXPECT_EQ(Cast(kDefaultRaycastLayers).object, &farBox);
  // The layer is only left out of the default mask; a mask of all layers still finds the box.
  EXPECT_EQ(Cast(kAllLayers).object, &nearBox);
}

TEST_F(PhysicsTest, ShapesAndScaleSetWhereARayMeetsThem) {
  SceneObject& sphere = world.CreateObject("Sphere");
  sphere.SetPosition({0, 0, 4});
  // Scale multiplies the radius: 0.5 * 2 = 1, so the sphere centred at 4 is met at 3.
  sphere.SetLocalScale({2, 2, 2});
  sphere.AddComponent<SphereCollider>([](SphereCollider& s) { s.radius = 0.5f; });
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, 20, kAllLayers, hit));
  EXPECT_NEAR(hit.distance, 3, kEps) << "a sphere scaled twice";

  // Left active, the sphere at 3 would hide the capsule behind it.
  sphere.SetActive(false);
  SceneObject& lying = world.CreateObject("Capsule");
  lying.SetPosition({0, 0, 6});
  lying.AddComponent<CapsuleCollider>([](CapsuleCollider& c) {
    c.radius = 0.25f;
    c.height = 2;
    c.direction = 2;  // along the ray: the cap is met first
    c.center = {0, 0, 0.5f};
  });
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, 20, kAllLayers, hit));
  // The local centre puts the middle at 6.5, and the height of 2 includes the caps, so the near
  // end is at 6.5 - 1 = 5.5.
  EXPECT_NEAR(hit.distance, 5.5f, kEps) << "a capsule lying along Z";
  EXPECT_EQ(hit.collider, lying.GetComponent<CapsuleCollider>());

  // Reflection changes the size of a box that is already in the world.
  SceneObject& box = Box("Box", {0, 0, 3}, {1, 1, 1});
  // An empty string from `set` means success. The depth grows from 1 to 3, so the near face moves
  // from 2.5 to 3 - 1.5 = 1.5.
  ASSERT_EQ(FindClass("BoxCollider")->FindField("size")->set(*box.GetComponent<BoxCollider>(), Value{1, 1, 3}), "");
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, 20, kAllLayers, hit));
  EXPECT_NEAR(hit.distance, 1.5f, kEps) << "a box stretched by its size field";
}

TEST(Layers, NamesMapBothWaysAndMakeMasks) {
  EXPECT_EQ(LayerFromName("Default"), 0);
  EXPECT_EQ(LayerFromName("Ignore Raycast"), 2);
  EXPECT_EQ(LayerFromName("UI"), 5);
  EXPECT_EQ(LayerFromName("Nowhere"), -1);
  EXPECT_EQ(LayerName(5), "UI");
  EXPECT_EQ(LayerName(40), "");
  SetLayerName(9, "Interactable");
  EXPECT_EQ(LayerFromName("Interactable"), 9);
  // An unknown name adds no bit, so the mask is 1 | 512 = 513.
  EXPECT_EQ(LayerMaskOf({"Default", "Interactable", "Nowhere"}), LayerBit(0) | LayerBit(9));
  // Layer names are set without naming a world, so the test clears its own again; an empty name
  // also has to stop the lookup from finding it.
  SetLayerName(9, "");
  EXPECT_EQ(LayerFromName("Interactable"), -1);
  // Shifting a 32-bit value by 32 or by -1 is undefined in C++, so layers out of range must give
  // an empty mask instead.
  EXPECT_EQ(LayerBit(32), 0u);
  EXPECT_EQ(LayerBit(-1), 0u);
}

TEST_F(PhysicsTest, RegisteredFieldsReadAndWriteByName) {
  Floor();
  CharacterController& player = Player({0, 0, 0});
  const ClassInfo* info = FindClass("CharacterController");
  ASSERT_NE(info, nullptr);
  player.Move({0, -0.1f, 0});
  EXPECT_EQ(info->FindField("isGrounded")->get(player), Value(true));
  // A non-empty result is an error message: isGrounded and velocity can be read by name but not
  // written.
  EXPECT_NE(info->FindField("isGrounded")->set(player, Value(false)), "");
  EXPECT_NE(info->FindField("velocity")->set(player, Value{1, 2, 3}), "");
  for (const char* field : {"height", "radius", "stepOffset", "slopeLimit", "center"}) {
    EXPECT_NE(info->FindField(field), nullptr) << field;
  }
  EXPECT_EQ(info->FindField("radius")->set(player, Value(0.4f)), "");
  EXPECT_FLOAT_EQ(player.radius, 0.4f);
  for (const char* field : {"size", "center", "isTrigger"}) {
    EXPECT_NE(FindClass("BoxCollider")->FindField(field), nullptr) << field;
  }
}

}  // namespace
}  // namespace fl::test
