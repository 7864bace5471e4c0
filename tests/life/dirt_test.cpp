// The dirt spots: dirtiest in a new game, a level cleaner with each sweep, a level dirtier every
// fifth step onto them, the colour that shows the level, and what a restart keeps.
#include <string>
#include <vector>

#include "life/chores/dirtiness.h"
#include "platform/render/renderer.h"
#include "support/selector_fixture.h"

namespace fl::test {
namespace {

// Plays the dirt spots through game commands and checks level, tag, colour and step count on the
// component itself. The level is an index into the spot's own colour list, so 0 is clean and the
// last index is dirtiest. Sweeps move it down and steps by the player move it up, while the store
// keeps it under the spot's name. Tests that need a given level write it to the store and enter
// the game again, so it is read in the way a saved one is.
constexpr const char* kSpot = "DirtSpotLiving";

class DirtTest : public SelectorTest {
 protected:
  Dirtiness& Spot(const std::string& name = kSpot) {
    Dirtiness* d = world().Find(name)->GetComponent<Dirtiness>();
    EXPECT_NE(d, nullptr) << name;
    return *d;
  }
  int Level(const std::string& name = kSpot) { return Spot(name).DirtinessLevel; }
  std::string Tag(const std::string& name = kSpot) { return world().Find(name)->tag(); }
  // The player walks onto the spot and off it again.
  void StepOn(const std::string& name = kSpot) {
    // Both moves are needed: a step counts on entering the trigger, so the player must be off the
    // spot before the next call. The two frames after each move let the game notice it.
    const Vec3 at = world().Find(name)->position();
    ASSERT_EQ(Do("set Player:Transform.position [" + std::to_string(at.x) + ", 0.92, " + std::to_string(at.z) + "]"),
              "ok");
    Do("frames 2");
    ASSERT_EQ(
        Do("set Player:Transform.position [" + std::to_string(at.x + 1.2f) + ", 0.92, " + std::to_string(at.z) + "]"),
        "ok");
    Do("frames 2");
  }
  void Sweep(const std::string& name = kSpot) { ASSERT_EQ(Do("use " + name), "ok"); }
};

TEST_F(DirtTest, ANewGameStartsWithEverySpotAtItsDirtiest) {
  const std::vector<Dirtiness*> spots = world().FindObjectsOfType<Dirtiness>();
  ASSERT_GE(spots.size(), 6u);
  // Longer than the 0.6 second blend, so the mesh has reached the last colour exactly.
  Do("step 0.7");
  for (const Dirtiness* spot : spots) {
    EXPECT_EQ(spot->DirtinessLevel, static_cast<int>(spot->DirtinessColor.size()) - 1) << spot->object().name();
    EXPECT_EQ(spot->object().tag(), "Dirt") << spot->object().name();
    EXPECT_EQ(spot->mesh->color(), spot->DirtinessColor.back()) << spot->object().name();
  }
}

TEST_F(DirtTest, ThreeSweepsCleanAFourColourSpotForGood) {
  ASSERT_EQ(Spot().DirtinessColor.size(), 4u);
  ASSERT_EQ(Level(), 3);
  HoldBroom();
  for (int expected : {2, 1, 0}) {
    Sweep();
    EXPECT_EQ(Level(), expected);
    EXPECT_EQ(Do(std::string("pref ") + kSpot), std::to_string(expected));
  }
  EXPECT_EQ(Tag(), "Untagged");
  Sweep();  // the broom no longer takes it for dirt
  // Calls the spot directly, past the broom's choice of target, to show that the level itself
  // stops at 0.
  Spot().Action();
  EXPECT_EQ(Level(), 0);
  Do("step 0.7");
  EXPECT_EQ(Spot().mesh->color(), Spot().DirtinessColor[0]);
}

TEST_F(DirtTest, TheLevelsColourBlendsInOverSixTenthsOfASecond) {
  Do("step 0.7");
  const Color dirtiest = Spot().DirtinessColor[3];
  HoldBroom();
  Sweep();
  // 0.25 seconds lies inside the blend, so the alpha is strictly between levels 3 and 2; the
  // further 0.4 makes 0.65 and completes it.
  Do("step 0.25");
  const Color midway = Spot().mesh->color();
  EXPECT_LT(midway.a, dirtiest.a);
  EXPECT_GT(midway.a, Spot().DirtinessColor[2].a);
  Do("step 0.4");
  EXPECT_EQ(Spot().mesh->color(), Spot().DirtinessColor[2]);
}

struct Steps {
  int times;
  int level;
  const char* tag;
};

class StepsOnACleanSpot : public DirtTest, public ::testing::WithParamInterface<Steps> {};

TEST_P(StepsOnACleanSpot, MakeItDirtierEveryFifthTime) {
  Do(std::string("setpref ") + kSpot + " int 0");
  ComeBack();
  ASSERT_EQ(Level(), 0);
  for (int i = 0; i < GetParam().times; ++i) StepOn();
  EXPECT_EQ(Level(), GetParam().level);
  EXPECT_EQ(Tag(), GetParam().tag);
  // What is left after full fives: 11 steps give two levels and a count of 1.
  EXPECT_EQ(Spot().StepsLevel, GetParam().times % 5);
}

const Steps kSteps[] = {{4, 0, "Untagged"}, {5, 1, "Dirt"}, {11, 2, "Dirt"}};

INSTANTIATE_TEST_SUITE_P(Dirt, StepsOnACleanSpot, ::testing::ValuesIn(kSteps),
                         [](const auto& c) { return "Steps" + std::to_string(c.param.times); });

TEST_F(DirtTest, ADirtiestSpotCountsNoSteps) {
  for (int i = 0; i < 6; ++i) StepOn();
  EXPECT_EQ(Level(), 3);
  EXPECT_EQ(Spot().StepsLevel, 0);
}

// A count edited far past the limit is one full count, not one that wraps round below zero.
TEST_F(DirtTest, AHugeStepCountMakesItDirtierOnTheNextStep) {
  Do(std::string("setpref ") + kSpot + " int 0");
  ComeBack();
  // The largest int: adding one before comparing with the limit would overflow it.
  ASSERT_EQ(Do(std::string("set ") + kSpot + ":Dirtiness.StepsLevel 2147483647"), "ok");
  StepOn();
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(Spot().StepsLevel, 0);
}

TEST_F(DirtTest, OnlyThePlayerTreadsDirtIn) {
  // Starts clean because a dirtiest spot counts no steps for anyone, which would hide a ball being
  // counted.
  Spot().DirtinessLevel = 0;
  SceneObject& ball = world().CreateObject("Ball");
  for (int i = 0; i < 5; ++i) Spot().OnTriggerEnter(ball);
  EXPECT_EQ(Level(), 0);
  EXPECT_EQ(Spot().StepsLevel, 0);
}

TEST_F(DirtTest, ARestartKeepsEachSpotsLevel) {
  HoldBroom();
  Sweep();
  Sweep("DirtSpotDoorway");
  Sweep("DirtSpotDoorway");
  ComeBack();
  EXPECT_EQ(Level(), 2);
  EXPECT_EQ(Level("DirtSpotDoorway"), 1);
  EXPECT_EQ(Level("DirtSpotKitchen"), 3);
  EXPECT_EQ(Tag("DirtSpotDoorway"), "Dirt");
}

TEST_F(DirtTest, AStoredLevelBeyondTheColoursReadsAsTheDirtiest) {
  // Out of range goes to the nearer end: 9 becomes 3 and -4 becomes 0.
  Do(std::string("setpref ") + kSpot + " int 9");
  Do("setpref DirtSpotKitchen int -4");
  ComeBack();
  EXPECT_EQ(Level(), 3);
  EXPECT_EQ(Level("DirtSpotKitchen"), 0);
  EXPECT_EQ(Tag("DirtSpotKitchen"), "Untagged");
}

}  // namespace
}  // namespace fl::test
