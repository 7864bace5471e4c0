/*
 * Walks, drops and pushes a character controller against boxes and checks where it ends up. Most
 * tests create the player with Player, give it a walking velocity through WalkerOn, run frames,
 * and then look at position, Feet and isGrounded; others call Move directly. Several suites repeat
 * one scene at different frame rates, because the length of a single move depends on them: 4 m/s
 * is 40 cm a frame at 10 fps but under 2 cm at 240. Wall checks come in pairs, a strict limit that
 * allows only for rounding and a looser one proving that the player really got there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "physics_fixture.h"

namespace fl::test {
namespace {

// Has to match the capsule that Player creates, since the limits are built from it: the centre may
// come no closer to a wall face at 3 than 3 - 0.3 = 2.7.
constexpr float kRadius = 0.3f;
constexpr float kWallZ = 3;  // the face of the wall ahead
constexpr float kWallX = 3;  // the face of the wall to the right

struct Pace {
  int fps;
  float speed;
};

// Test names may hold only letters, digits and underscores, so the speed is rounded to a whole
// number to avoid a decimal point: Pace{10, 2} becomes 10fps_2mps.
std::string PaceName(const ::testing::TestParamInfo<Pace>& param) {
  return std::to_string(param.param.fps) + "fps_" + std::to_string(std::lround(param.param.speed)) + "mps";
}

// A room corner: floor, a wall ahead at z = 3, a wall to the right at x = 3.
class PaceTest : public PhysicsTest, public ::testing::WithParamInterface<Pace> {
 protected:
  PaceTest() {
    Floor();
    // Boxes are placed by their centre, so half the 1 m thickness is added to bring the near face
    // to 3.
    Box("WallAhead", {0, 1.5f, kWallZ + 0.5f}, {20, 3, 1});
    Box("WallRight", {kWallX + 0.5f, 1.5f, 0}, {1, 3, 20});
  }

  // Walks for `seconds` at the case's pace and frame rate, checking every frame that the capsule
  // stays out of both walls and above the floor.
  void Walk(CharacterController& player, Vec3 direction, float seconds) {
    // Normalizing keeps a diagonal such as (1, 0, 1) at the case's speed instead of 1.41 times it.
    // The direction must not be zero.
    WalkerOn(player, glm::normalize(direction) * GetParam().speed);
    const double dt = 1.0 / GetParam().fps;
    const int frames = static_cast<int>(seconds * GetParam().fps);
    for (int i = 0; i < frames; ++i) {
      world.Frame(dt);
      const Vec3 p = player.object().position();
      // A failed ASSERT leaves only Walk; the test that called it carries on with its own checks.
      ASSERT_LE(p.z, kWallZ - kRadius + 1e-4f) << "through the wall ahead at frame " << i;
      ASSERT_LE(p.x, kWallX - kRadius + 1e-4f) << "through the wall to the right at frame " << i;
      ASSERT_GE(Feet(player), -1e-4f) << "into the floor at frame " << i;
    }
  }
};

TEST_P(PaceTest, WallHolds) {
  CharacterController& player = Player({0, 0, 0});
  // Even at 2 m/s this is 5 m of walking, well beyond the 2.7 m to the wall.
  Walk(player, kForward, 2.5f);
  EXPECT_GT(player.object().position().z, kWallZ - kRadius - 0.05f) << "stopped short of the wall";
  EXPECT_NEAR(player.object().position().x, 0, 1e-3f);
  EXPECT_TRUE(player.isGrounded());
}

TEST_P(PaceTest, SlidingAlongAWallKeepsTheParallelComponent) {
  CharacterController& player = Player({-8, 0, 1.5f});
  const float seconds = 2;
  Walk(player, {1, 0, 1}, seconds);
  const float along = GetParam().speed / std::sqrt(2.0f) * seconds;
  // Only the part of the velocity along the wall should survive. At 4 m/s that is 2.83 m/s, so
  // 5.66 m in two seconds, ending near x = -2.34 and still clear of the wall to the right. The
  // tolerance is 2% of the distance.
  EXPECT_NEAR(player.object().position().x, -8 + along, 0.02f * along);
  EXPECT_GT(player.object().position().z, kWallZ - kRadius - 0.05f);
}

TEST_P(PaceTest, CornerHolds) {
  CharacterController& player = Player({0, 0, 0});
  Walk(player, {1, 0, 1}, 3);
  EXPECT_GT(player.object().position().x, kWallX - kRadius - 0.05f);
  EXPECT_GT(player.object().position().z, kWallZ - kRadius - 0.05f);
}

INSTANTIATE_TEST_SUITE_P(FrameRatesAndSpeeds, PaceTest,
                         ::testing::Values(Pace{10, 2}, Pace{10, 4}, Pace{60, 2}, Pace{60, 4}, Pace{240, 2},
                                           Pace{240, 4}),
                         PaceName);

TEST_F(PhysicsTest, OneHugeMoveStopsAtAThinWall) {
  Floor();
  Box("WallAhead", {0, 1.5f, kWallZ + 0.01f}, {20, 3, 0.02f});
  Box("WallRight", {kWallX + 0.01f, 1.5f, 0}, {0.02f, 3, 20});
  // Each motion is far longer than the 2 cm wall is thick, so testing only the end position would
  // miss the wall. The second runs into both walls, the third also presses into the floor.
  const Vec3 motions[] = {{0, 0, 5}, {5, 0, 5}, {0, -5, 5}, {0.5f, 0, 50}};
  for (const Vec3& motion : motions) {
    CharacterController& player = Player({0, 0, 0});
    player.Move(motion);
    const Vec3 p = player.object().position();
    EXPECT_LE(p.z, kWallZ - kRadius + 1e-4f) << motion.x << " " << motion.z;
    EXPECT_GT(p.z, kWallZ - kRadius - 0.05f) << motion.x << " " << motion.z;
    EXPECT_LE(p.x, kWallX - kRadius + 1e-4f);
    EXPECT_GE(Feet(player), -1e-4f);
    // The next pass calls Player for the same spot, so this one is switched off first.
    player.SetEnabled(false);
  }
}

class FallTest : public PhysicsTest, public ::testing::WithParamInterface<int> {};

TEST_P(FallTest, LandsGroundedOnTheFloorWithoutSinking) {
  Floor();
  CharacterController& player = Player({0, 2, 0});
  WalkerOn(player, {0, 0, 0});
  const int fps = GetParam();
  bool grounded = false;
  // Two seconds of simulated time at any frame rate.
  for (int i = 0; i < 2 * fps; ++i) {
    world.Frame(1.0 / fps);
    ASSERT_GE(Feet(player), -1e-4f) << "frame " << i;
    grounded = grounded || player.isGrounded();
  }
  EXPECT_TRUE(grounded);
  EXPECT_TRUE(player.isGrounded());
  // Feet may rest slightly above the floor: this accepts about -0.001 to 0.041 m.
  EXPECT_NEAR(Feet(player), 0.02f, 0.021f);
  EXPECT_LT(glm::length(player.velocity()), 0.1f);
  EXPECT_TRUE(HasFlag(player.collisionFlags(), CollisionFlags::Below));
}

std::string FpsName(const ::testing::TestParamInfo<int>& param) { return std::to_string(param.param) + "fps"; }

INSTANTIATE_TEST_SUITE_P(FrameRates, FallTest, ::testing::Values(10, 60, 240), FpsName);

struct Ledge {
  float height;
  bool climbs;
  int fps;
};

class LedgeTest : public PhysicsTest, public ::testing::WithParamInterface<Ledge> {};

TEST_P(LedgeTest, StepsUpOnlyWhatStepOffsetAllows) {
  const Ledge ledge = GetParam();
  Floor();
  // Centred at half its height so that it stands on the floor with its top at ledge.height.
  Box("Ledge", {0, ledge.height / 2, 6}, {6, ledge.height, 8});  // its face at z = 2
  CharacterController& player = Player({0, 0, 0});
  WalkerOn(player, {0, 0, 2});
  // Three seconds at 2 m/s is 6 m, enough to pass the face at z = 2 but not the far end at z = 10,
  // so a player that climbed is still on top.
  const int frames = 3 * ledge.fps;
  for (int i = 0; i < frames; ++i) world.Frame(1.0 / ledge.fps);
  if (ledge.climbs) {
    EXPECT_GT(player.object().position().z, 2.5f);
    EXPECT_NEAR(Feet(player), ledge.height + 0.02f, 0.021f);
  } else {
    EXPECT_LE(player.object().position().z, 2 - kRadius + 1e-4f);
    EXPECT_NEAR(Feet(player), 0.02f, 0.021f);
  }
  EXPECT_TRUE(player.isGrounded());
}

// Heights are named in whole centimetres, as a name cannot contain a decimal point: 0.35 gives
// 35cm.
std::string LedgeName(const ::testing::TestParamInfo<Ledge>& param) {
  return std::to_string(std::lround(param.param.height * 100)) + "cm_" + std::to_string(param.param.fps) + "fps";
}

// 0.2 m is climbed and 0.35 m is not, so changing the player's step offset beyond that range
// breaks these cases.
INSTANTIATE_TEST_SUITE_P(Heights, LedgeTest,
                         ::testing::Values(Ledge{0.2f, true, 60}, Ledge{0.2f, true, 10}, Ledge{0.2f, true, 240},
                                           Ledge{0.5f, false, 60}, Ledge{0.5f, false, 10}, Ledge{0.35f, false, 60}),
                         LedgeName);

struct Slope {
  float degrees;
  bool walkable;  // with the default slope limit of 45 degrees
};

// A ramp whose top rises along +Z from the floor at z = 2.
class SlopeTest : public PhysicsTest, public ::testing::WithParamInterface<Slope> {
 protected:
  // Here up is the normal of the ramp's top and along points uphill. The box centre lies half its
  // length (4 m) along and half its thickness (0.1 m) beneath the surface, which puts the low edge
  // of the top on the floor at z = 2. At 30 degrees the returned middle is about (0, 2, 5.46).
  Vec3 Ramp(float degrees) {
    Floor();
    const float t = glm::radians(degrees);
    const Vec3 up{0, std::cos(t), -std::sin(t)};
    const Vec3 along{0, std::sin(t), std::cos(t)};
    SceneObject& ramp = world.CreateObject("Ramp");
    ramp.SetPosition(Vec3(0, 0, 2) - up * 0.1f + along * 4.0f);
    // The negative angle raises the +Z end, in agreement with along.
    ramp.SetLocalEulerAngles({-degrees, 0, 0});
    ramp.AddComponent<BoxCollider>([](BoxCollider& b) { b.size = {4, 0.2f, 8}; });
    return Vec3(0, 0, 2) + along * 4.0f;  // the middle of its top
  }
};

TEST_P(SlopeTest, StandsWalksUpAndDownWhatIsWalkableAndSlidesOffTheRest) {
  const Slope slope = GetParam();
  const Vec3 middle = Ramp(slope.degrees);
  CharacterController& player = Player(middle + Vec3(0, 0.3f, 0));
  Walker& walker = WalkerOn(player, {0, 0, 0});
  Frames(120);
  // Too steep: the player must slide to the bottom by itself, and then three seconds of walking at
  // the ramp must not carry it up.
  if (!slope.walkable) {
    EXPECT_LT(player.object().position().z, middle.z - 1) << "stayed on a slope past the limit";
    EXPECT_LT(Feet(player), 0.1f);
    walker.walk = {0, 0, 2};
    Frames(180);
    EXPECT_LT(Feet(player), 0.35f) << "climbed a slope past the limit";
    return;
  }
  EXPECT_TRUE(player.isGrounded());
  EXPECT_NEAR(player.object().position().z, middle.z, 0.01f) << "slid down a walkable slope";

  walker.walk = {0, 0, 2};
  const float before = Feet(player);
  Frames(30);
  EXPECT_TRUE(player.isGrounded());
  // Half a second at 2 m/s covers 1 m horizontally, so the climb should be near the tangent of the
  // angle, 0.58 m at 30 degrees; a tenth less is accepted.
  EXPECT_GT(Feet(player) - before, 0.9f * std::tan(glm::radians(slope.degrees)));

  walker.walk = {0, 0, -3};  // running down stays on the ground all the way
  // 40 frames at 3 m/s go back 2 m, which ends still on the ramp for each walkable angle.
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    ASSERT_TRUE(player.isGrounded()) << "left the ground at frame " << i;
  }
}

std::string SlopeName(const ::testing::TestParamInfo<Slope>& param) {
  return std::to_string(std::lround(param.param.degrees)) + "deg";
}

// 45 degrees is exactly the limit and counts as walkable.
INSTANTIATE_TEST_SUITE_P(Angles, SlopeTest,
                         ::testing::Values(Slope{20, true}, Slope{30, true}, Slope{45, true}, Slope{50, false},
                                           Slope{60, false}),
                         SlopeName);

TEST_F(PhysicsTest, StepsDownALowStepWithoutLeavingTheGround) {
  Floor();
  Box("Step", {0, 0.1f, -3}, {6, 0.2f, 8});  // its edge at z = 1, 0.2 m above the floor
  CharacterController& player = Player({0, 0.2f, 0});
  WalkerOn(player, {0, 0, 2});
  // One second at 2 m/s takes the player from z = 0 past the edge. Being grounded in every frame
  // means the 0.2 m drop is followed down and never becomes a fall.
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    ASSERT_TRUE(player.isGrounded()) << "frame " << i;
  }
  EXPECT_NEAR(Feet(player), 0.02f, 0.021f);
}

TEST_F(PhysicsTest, PushesItselfOutOfWhatMovedIntoIt) {
  Floor();
  CharacterController& player = Player({0, 0, 0});
  WalkerOn(player, {0, 0, 0});
  Frames(2);
  // A door leaf swings 10 cm into the capsule, and the floor comes up 20 cm into it.
  Box("Door", {0, 1, 0.25f}, {2, 2, 0.1f});
  player.object().SetPosition(player.object().position() - Vec3(0, 0.2f, 0));
  // A single frame with no walking has to be enough to undo both overlaps.
  Frames(1);
  // The door's near face is at 0.25 - 0.05 = 0.2, so the centre has to be pushed back to about z =
  // -0.1.
  EXPECT_LE(player.object().position().z, 0.2f - kRadius + 1e-3f);
  EXPECT_GE(Feet(player), -1e-3f);
  player.object().GetComponent<Walker>()->walk = {2, 0, 0};  // and walks on along the door
  Frames(30);
  // Half a second at 2 m/s is 1 m; contact with the door may cost at most a tenth of it.
  EXPECT_GT(player.object().position().x, 0.9f);
}

TEST_F(PhysicsTest, VelocityIsTheMoveAchievedPerSecond) {
  Floor();
  Box("WallAhead", {0, 1.5f, kWallZ + 0.5f}, {20, 3, 1});
  CharacterController& player = Player({0, 0, 0});
  WalkerOn(player, {0, 0, 2});
  Frames(10);
  // Ten frames cover only a third of a metre, so the wall is not yet in play.
  EXPECT_NEAR(player.velocity().z, 2, 1e-3f);
  Frames(120);
  // The walker still asks for 2 m/s here, but velocity() reports what the move achieved.
  EXPECT_NEAR(player.velocity().z, 0, 1e-3f) << "pressing against the wall moves nothing";
}

TEST_F(PhysicsTest, DisabledControllerNeitherMovesNorBlocksRays) {
  Floor();
  CharacterController& player = Player({0, 0, 3});
  const Vec3 camera{0, 1.6f, 0};
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(camera, kForward, 10, kAllLayers, hit));
  EXPECT_EQ(hit.collider, &player);
  EXPECT_FALSE(Physics::Raycast(camera, kForward, 10, ~LayerBit(8), hit)) << "the player's layer is masked out";
  EXPECT_FALSE(Physics::Raycast(player.object().position(), kForward, 10, kAllLayers, hit))
      << "a ray from inside the capsule, as from the player's own eyes, leaves it";

  player.SetEnabled(false);
  const Vec3 before = player.object().position();
  EXPECT_EQ(player.Move({0, 0, 1}), CollisionFlags::None);
  EXPECT_EQ(player.object().position(), before);
  // The same ray hit the player at the start. Only the floor is left, and a level ray at 1.6 m
  // does not meet it.
  EXPECT_FALSE(Physics::Raycast(camera, kForward, 10, kAllLayers, hit));
}

}  // namespace
}  // namespace fl::test
