// The needs and the time of day reach the store while the game runs, not only when the game
// scene is left, so a game that is killed comes back where it was.
#include <string>
#include <vector>

#include "support/game_fixture.h"
#include "support/tasks_fixture.h"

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

// A task that moves value between keys (a food out of the fridge into hunger, the hours slept into
// the clock and the sleep need) writes all of it in the frame the task ends, so the frame's commit
// holds the whole task and a kill right after loses none of it.
struct TaskKept {
  const char* name;
  const char* need;                 // the key of the need the task raises
  const char* field;                // the need in the game
  std::vector<std::string> before;  // the lines that set the task up
  std::vector<std::string> task;    // the lines that do it; frames then run until the need is up
};

const TaskKept kTasksKept[] = {
    {"Eating",
     "NeedHunger",
     "Needs.hunger",
     {"call FoodCell0:Food.SelectFood \"Burger\"", "call FoodCell0:Food.SaveFood", "use Fridge", "step 0.35"},
     {"click FoodCell0"}},
    {"TheToilet", "NeedToilet", "Needs.toilet", {"use Toilet", "step 0.35"}, {"down ToiletScreen"}},
    {"Washing", "NeedShower", "Needs.shower", {"use Shower", "step 0.35"}, {"down Dirt"}},
    {"Sleeping",
     "NeedSleep",
     "Needs.sleep",
     {"use Bed", "step 0.35", "slide SleepTimeSlider 4"},
     {"click StartButton"}},
};

class TasksKept : public TasksTest, public ::testing::WithParamInterface<TaskKept> {
 protected:
  double Stored(const std::string& key) { return Value::parse(Do("pref " + key)).get<double>(); }
  double Field(const std::string& target) { return Value::parse(Do("get " + target)).get<double>(); }
};

TEST_P(TasksKept, TheTaskAndItsEffectAreKeptInOneFrame) {
  const TaskKept& c = GetParam();
  for (const std::string& line : c.before) ASSERT_EQ(Do(line), "ok") << line;
  ASSERT_EQ(Do(std::string("set ") + c.field + " 20"), "ok");
  ASSERT_EQ(Do("step 1.1"), "ok");  // a pass of the needs stores the low value
  const double clockBefore = Field("DayCycle:Clock.time");
  for (const std::string& line : c.task) ASSERT_EQ(Do(line), "ok") << line;
  if (Field(c.field) <= 50) {
    ASSERT_GT(FramesUntil([&] { return Field(c.field) > 50; }, 600), 0) << "the task is done";
  }
  // What the store holds at the end of the task's own frame.
  EXPECT_EQ(Stored(c.need), Field(c.field)) << "kept with the task";
  if (std::string(c.name) == "Eating") {
    EXPECT_EQ(Do("pref FoodCell0"), "\"\"");
  }
  if (std::string(c.name) == "Sleeping") {
    EXPECT_GT(Field("DayCycle:Clock.time"), clockBefore + 3.9 / 24) << "four hours went by";
    EXPECT_EQ(Stored("Clock"), Field("DayCycle:Clock.time")) << "the hours are kept with the rest";
  }
}

INSTANTIATE_TEST_SUITE_P(Tasks, TasksKept, ::testing::ValuesIn(kTasksKept),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(KeptWhilePlaying, TheTitleScreenWritesNoNeeds) {
  ASSERT_EQ(Do("step 3"), "ok");
  EXPECT_EQ(Do("pref NeedHunger"), "null") << "a game never entered leaves no progress";
}

}  // namespace
}  // namespace fl::test
