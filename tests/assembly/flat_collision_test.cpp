// Walls, doors and furniture hold the player at every frame rate, and the floor carries it: the
// player walks, runs and jumps into them at 10, 60 and 240 frames per second and never passes.
#include <string>

#include "assembly/flat.h"
#include "platform/input/input_driver.h"
#include "platform/physics/character_controller.h"
#include "support/flat_fixture.h"

namespace fl::test {
namespace {

constexpr float kRadius = 0.3f;
constexpr float kSlack = 0.01f;
constexpr float kInner = flat::kWall / 2 + kRadius - kSlack;  // the closest a centre comes to a wall line
// The main room's face of the closed hall door, which hangs on the hallway's side of its wall.
constexpr float kClosedHallDoor = flat::kMainEast + flat::kDoorHingeOut - flat::kDoorLeafThickness / 2;

struct Limit {
  int axis;     // 0 x, 2 z
  float bound;  // the centre stays on the start's side of it
  bool below;   // true: coordinate <= bound
};

struct WalkCase {
  const char* name;
  float x, z, yaw;
  bool run, jump;
  Limit limit;
};

const WalkCase kWalks[] = {
    {"IntoTheWestWall", 2.6f, 3.4f, -90, false, false, {0, kInner, false}},
    {"RunningIntoTheBathroomsNorthWall", 7.55f, 4.8f, 0, true, false, {2, flat::kDepth - kInner, true}},
    {"JumpingIntoTheWestWall", 2.6f, 3.0f, -90, true, true, {0, kInner, false}},
    {"SlantingIntoTheMainRoomsEastWall", 4.5f, 4.2f, 60, true, false, {0, flat::kMainEast - kInner, true}},
    {"IntoTheClosedHallDoor", 5.0f, 1.65f, 90, true, true, {0, kClosedHallDoor - kRadius + kSlack, true}},
    {"IntoTheBathroomsEastWall", 7.5f, 5.2f, 80, true, true, {0, flat::kWidth - kInner, true}},
    {"IntoTheHallwaysFrontWall", 6.7f, 2.0f, 180, false, true, {2, kInner, false}},
    {"IntoTheSofa", 3.25f, 2.6f, 180, true, false, {2, 0.98f + kRadius - kSlack, false}},
};

class FlatCollisionTest : public FlatTest, public ::testing::WithParamInterface<int> {
 protected:
  void TearDown() override { ResetDriverControls(); }
};

TEST_P(FlatCollisionTest, WallsDoorsAndFurnitureHold) {
  const int fps = GetParam();
  for (const WalkCase& c : kWalks) {
    SCOPED_TRACE(c.name);
    Do("fps 60");
    StandAt(c.x, c.z, c.yaw);
    Do("fps " + std::to_string(fps));
    Do("stick 0 1");
    if (c.run) Do("press Run");
    float lowest = 10;
    float along = 0;
    for (int frame = 0; frame < fps * 3; ++frame) {
      if (c.jump && frame % (fps / 2) == 0) Do("press Jump");
      Do("frames 1");
      if (c.jump) Do("release Jump");
      const Vec3 p = Position();
      along = c.limit.axis == 0 ? p.x : p.z;
      ASSERT_TRUE(c.limit.below ? along <= c.limit.bound : along >= c.limit.bound)
          << "at frame " << frame << " the player stands at " << along << ", past " << c.limit.bound;
      lowest = std::min(lowest, p.y);
    }
    Do("release Run");
    Do("stick 0 0");
    EXPECT_NEAR(along, c.limit.bound, 0.1f) << "the walk ends against it";
    EXPECT_GE(lowest, kCentreHeight - kSlack) << "never below the floor";
  }
}

TEST_P(FlatCollisionTest, AFallLandsOnTheFloor) {
  Do("fps " + std::to_string(GetParam()));
  player().object().SetPosition({3, 2.3f, 3.5f});
  Do("step 2");
  EXPECT_NEAR(Position().y, kCentreHeight, kSlack);
  EXPECT_TRUE(player().controller->isGrounded());
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, FlatCollisionTest, ::testing::Values(10, 60, 240),
                         [](const auto& c) { return std::to_string(c.param) + "fps"; });

}  // namespace
}  // namespace fl::test
