// The driver's aim and use stand the player only where it can stand inside the flat: the ground
// runs on past the outer walls, and a wall can be seen from out there just as well.
#include <string>
#include <vector>

#include "assembly/flat.h"
#include "support/flat_fixture.h"

namespace fl::test {
namespace {

class AimInsideTest : public FlatTest {
 protected:
  ::testing::AssertionResult Inside() {
    const Vec3 p = Position();
    const float half = flat::kWall / 2;
    if (p.x > half && p.x < flat::kWidth - half && p.z > half && p.z < flat::kDepth - half && p.y > 0) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the player stands at " << p.x << ", " << p.y << ", " << p.z;
  }
};

struct Spot {
  float x, z;
};

TEST_F(AimInsideTest, EveryOuterWallIsAimedAtFromInside) {
  const std::vector<std::string> walls = {"WallMainNorth", "WallMainSouth", "WallBathNorth", "WallHallSouth",
                                          "WallMainWest",  "WallHallEast",  "WallBathEast"};
  // Each room, near its middle and near its walls.
  const std::vector<Spot> spots = {{1.5f, 4}, {3, 3.5f},    {4.5f, 6.2f}, {4, 0.8f},   {0.8f, 6},
                                   {7.5f, 2}, {8.3f, 0.7f}, {7.5f, 5.5f}, {8.2f, 6.3f}};
  int aimed = 0;
  for (const std::string& wall : walls) {
    for (const Spot& spot : spots) {
      for (const float yaw : {0.0f, 135.0f, 270.0f}) {
        SCOPED_TRACE(wall + " from " + std::to_string(spot.x) + ", " + std::to_string(spot.z));
        StandAt(spot.x, spot.z, yaw);
        const std::string reply = Do("aim " + wall);
        if (reply != "ok") continue;
        ++aimed;
        EXPECT_TRUE(Inside());
        RaycastHit hit;
        ASSERT_TRUE(player().CastActionRay(hit));
        EXPECT_EQ(hit.object->name(), wall);
      }
    }
  }
  EXPECT_GT(aimed, static_cast<int>(walls.size() * spots.size()));  // most aims find a place inside
}

TEST_F(AimInsideTest, UseStandsInsideToo) {
  StandAt(4, 0.8f, 180);
  ASSERT_EQ(Do("use WallMainSouth"), "ok");
  EXPECT_TRUE(Inside());
  StandAt(7.5f, 5.5f, 0);
  ASSERT_EQ(Do("use WallBathNorth"), "ok");
  EXPECT_TRUE(Inside());
}

}  // namespace
}  // namespace fl::test
