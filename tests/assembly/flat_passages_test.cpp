// Every doorway and every gap between the furniture that looks wide enough to walk through lets the
// player through: with both doors open the player walks from one side to the other, steering at
// the far point as a player looking at it would, and arrives, never wedged between two things or
// caught in a pocket behind an open door.
#include <cmath>
#include <string>

#include "platform/input/input_driver.h"
#include "support/flat_fixture.h"

namespace fl::test {
namespace {

struct WalkThrough {
  const char* name;
  float fromX, fromZ;
  float toX, toZ;
};

const WalkThrough kDoorwaysAndGaps[] = {
    // The hall door, in the middle and near each jamb, both ways.
    {"IntoTheHallway", 5.2f, 1.65f, 6.8f, 1.65f},
    {"IntoTheHallwayByTheSouthJamb", 5.2f, 1.47f, 6.8f, 1.47f},
    {"IntoTheHallwayByTheNorthJamb", 5.2f, 1.83f, 6.8f, 1.83f},
    {"BackIntoTheMainRoom", 6.8f, 1.65f, 5.2f, 1.65f},
    {"FromTheFrontDoorToTheMainRoom", 7.65f, 0.6f, 5.3f, 1.65f},
    {"FromTheMainRoomToTheFrontDoor", 5.3f, 1.65f, 7.65f, 0.6f},
    // The bathroom door, likewise, and from where the player stands in the bathroom.
    {"IntoTheBathroom", 7.45f, 3.2f, 7.45f, 5.0f},
    {"IntoTheBathroomByTheWestJamb", 7.27f, 3.2f, 7.27f, 5.0f},
    {"IntoTheBathroomByTheEastJamb", 7.63f, 3.2f, 7.63f, 5.0f},
    {"OutOfTheBathroom", 7.45f, 5.0f, 7.45f, 3.2f},
    {"FromTheToiletToTheHallway", 6.65f, 5.9f, 7.45f, 3.0f},
    {"FromBesideTheToiletToTheHallway", 6.4f, 5.0f, 7.45f, 3.0f},
    {"FromTheBasinToTheHallway", 8.0f, 4.9f, 7.45f, 3.0f},
    {"FromTheHallDoorToTheBathroom", 6.4f, 1.65f, 7.45f, 5.0f},
    // The kitchen: between the table and the counter, past the stool by the wall, round the table.
    {"BetweenTheKitchenTableAndTheCounter", 0.5f, 1.07f, 2.8f, 1.07f},
    {"BetweenTheCounterAndTheKitchenTable", 2.8f, 1.07f, 0.5f, 1.07f},
    {"PastTheStoolByTheKitchenWall", 0.4f, 1.2f, 0.4f, 3.0f},
    {"BackPastTheStoolByTheKitchenWall", 0.4f, 3.0f, 0.4f, 1.2f},
    {"NorthOfTheKitchenTable", 0.5f, 2.75f, 2.8f, 2.75f},
    // The sofa corner: between the sofa and the coffee table.
    {"BetweenTheSofaAndTheCoffeeTable", 2.8f, 1.35f, 5.4f, 1.35f},
    {"BetweenTheCoffeeTableAndTheSofa", 5.4f, 1.35f, 2.8f, 1.35f},
    // From where the game starts to the things the player uses.
    {"FromTheStartToTheDesk", 3.0f, 3.2f, 3.6f, 5.7f},
    {"FromTheStartToTheBed", 3.0f, 3.2f, 2.2f, 4.6f},
    {"FromTheStartToTheFridge", 3.0f, 3.2f, 0.6f, 1.25f},
    {"BetweenTheBedAndTheDeskChair", 2.0f, 4.3f, 2.05f, 6.05f},
};

constexpr float kArrivedWithin = 0.12f;   // metres from the far point
constexpr float kLongestWalkSeconds = 8;  // several times what the longest walk takes

class FlatPassagesTest : public FlatTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(FlatTest::SetUp());
    for (const char* door : {"DoorHall", "DoorBath"})
      ASSERT_EQ(Do(std::string("call ") + door + ":Doors.Action"), "ok");
    Do("step 3");
    for (const char* door : {"DoorHall", "DoorBath"}) {
      ASSERT_EQ(Do(std::string("get ") + door + ":Doors.isOpened"), "true");
      ASSERT_EQ(Do(std::string("get ") + door + ":Doors.avalible"), "true") << door << " has finished turning";
    }
  }
  void TearDown() override { ResetDriverControls(); }

  static float YawTowards(const Vec3& from, float x, float z) {
    return glm::degrees(std::atan2(x - from.x, z - from.z));
  }
  static float Apart(const Vec3& p, float x, float z) { return std::hypot(p.x - x, p.z - z); }
};

TEST_P(FlatPassagesTest, ThePlayerWalksThroughEveryDoorwayAndGap) {
  const int fps = GetParam();
  for (const WalkThrough& c : kDoorwaysAndGaps) {
    SCOPED_TRACE(c.name);
    Do("fps 60");
    StandAt(c.fromX, c.fromZ, YawTowards({c.fromX, 0, c.fromZ}, c.toX, c.toZ));
    ASSERT_LT(Apart(Position(), c.fromX, c.fromZ), 0.02f) << "the start is free floor";
    Do("fps " + std::to_string(fps));
    Do("stick 0 1");
    float closest = Apart(Position(), c.toX, c.toZ);
    for (int frame = 0; frame < fps * kLongestWalkSeconds && closest > kArrivedWithin; ++frame) {
      player().FaceTowards(YawTowards(Position(), c.toX, c.toZ), 0);
      Do("frames 1");
      closest = std::min(closest, Apart(Position(), c.toX, c.toZ));
    }
    Do("stick 0 0");
    const Vec3 p = Position();
    EXPECT_LE(closest, kArrivedWithin) << "the player stopped at (" << p.x << ", " << p.z << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, FlatPassagesTest, ::testing::Values(10, 60, 240),
                         [](const auto& c) { return std::to_string(c.param) + "fps"; });

}  // namespace
}  // namespace fl::test
