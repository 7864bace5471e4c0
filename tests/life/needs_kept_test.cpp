// The needs and the time of day reach the store while the game runs, not only when the game
// scene is left, so a game that is killed comes back where it was.
#include <string>

#include "support/game_fixture.h"

namespace fl::test {
namespace {

class KeptWhilePlaying : public GameTest {
 protected:
  double Stored(const std::string& key) { return Value::parse(Do("pref " + key)).get<double>(); }
  double Field(const std::string& target) { return Value::parse(Do("get " + target)).get<double>(); }
};

TEST_F(KeptWhilePlaying, EveryPassWritesTheNeedsAndTheClockFollowsWithinSeconds) {
  ASSERT_NO_FATAL_FAILURE(EnterGame());
  ASSERT_EQ(Do("set Needs.hunger 61"), "ok");
  ASSERT_EQ(Do("set DayCycle:Clock.time 0.4"), "ok");
  ASSERT_EQ(Do("step 1"), "ok");
  struct Need {
    const char* key;
    const char* field;
  };
  for (const Need& need : {Need{"NeedHunger", "Needs.hunger"}, Need{"NeedToilet", "Needs.toilet"},
                           Need{"NeedSleep", "Needs.sleep"}, Need{"NeedShower", "Needs.shower"}}) {
    SCOPED_TRACE(need.key);
    EXPECT_EQ(Stored(need.key), Field(need.field)) << "written by the pass itself";
  }
  EXPECT_LT(Stored("NeedHunger"), 61);
  ASSERT_EQ(Do("step 9"), "ok");
  EXPECT_NEAR(Stored("Clock"), Field("DayCycle:Clock.time"), 5.5 / 1440) << "kept at least every few seconds";
  EXPECT_NEAR(Stored("NeedHunger"), Field("Needs.hunger"), 0.3);
}

TEST_F(KeptWhilePlaying, TheTitleScreenWritesNoNeeds) {
  ASSERT_EQ(Do("step 3"), "ok");
  EXPECT_EQ(Do("pref NeedHunger"), "null") << "a game never entered leaves no progress";
}

}  // namespace
}  // namespace fl::test
