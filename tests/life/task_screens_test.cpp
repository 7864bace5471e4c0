// What the three household task screens share: escape cancels each with alert 3 and changes no
// need, its own cancel button does the same without the alert, and the phone stays away while
// one is up.
#include <string>

#include "support/tasks_fixture.h"

namespace fl::test {
namespace {

struct Task {
  const char* thing;   // what the player uses in the flat
  const char* screen;  // what that brings up
  const char* start;   // what the player does to get under way
  const char* cancel;  // the screen's own way out
};

const Task kTasks[] = {
    {"Toilet", "ToiletScreen", "down ToiletScreen", "ToiletScreen/CancelButton"},
    {"Shower", "WashingScreen", "down Dirt", "WashingScreen/CancelButton"},
    {"Bed", "SleepScreen", "click StartButton", "WakeUpButton"},
};

class TaskScreen : public TasksTest, public ::testing::WithParamInterface<Task> {
 protected:
  struct Needs4 {
    float toilet, shower, sleep;
  };
  Needs4 Now() { return {needs().toilet, needs().shower, needs().sleep}; }
  // What a second and a bit of the needs' own falling may take.
  void ExpectUnchanged(const Needs4& before) {
    const Needs4 now = Now();
    EXPECT_NEAR(now.toilet, before.toilet, 0.5f);
    EXPECT_NEAR(now.shower, before.shower, 0.5f);
    EXPECT_NEAR(now.sleep, before.sleep, 0.5f);
  }
  void StartTask() {
    needs().toilet = needs().shower = needs().sleep = 50;
    Open(GetParam().thing, GetParam().screen);
    ASSERT_EQ(Do(GetParam().start), "ok");
    Do("step 0.5");
  }
};

TEST_P(TaskScreen, EscapeCancelsItWithAlertThreeAndNoNeedChanges) {
  StartTask();
  const Needs4 before = Now();
  Press("esc");
  EXPECT_TRUE(Alerted(kTaskCancelled));
  EXPECT_EQ(Do("timescale"), "1.0");
  EXPECT_EQ(Do("get InputManager.GameIsPaused"), "false");
  Do("step 0.35");
  EXPECT_FALSE(Shown(GetParam().screen));
  Do("step 1");
  ExpectUnchanged(before);
  EXPECT_EQ(OneShotsOf(SourceOf("Toilet"), "Flush"), 0u);
}

TEST_P(TaskScreen, ItsOwnButtonCancelsItToo) {
  StartTask();
  const Needs4 before = Now();
  ASSERT_EQ(Do(std::string("click ") + GetParam().cancel), "ok");
  Do("step 0.35");
  EXPECT_FALSE(Shown(GetParam().screen));
  EXPECT_FALSE(Alerted(kTaskCancelled));
  EXPECT_EQ(Do("timescale"), "1.0");
  ExpectUnchanged(before);
}

TEST_P(TaskScreen, ThePhoneIsRefusedWithAlertTwo) {
  Open(GetParam().thing, GetParam().screen);
  ASSERT_EQ(Do("call InputManager.Phone"), "ok");
  Do("step 0.6");
  EXPECT_TRUE(Alerted(kNotNow));
  EXPECT_FALSE(Shown("Phone"));
  EXPECT_TRUE(Shown(GetParam().screen));
}

TEST_P(TaskScreen, TheOnScreenControlsStayAwayWhileItIsUp) {
  Open(GetParam().thing, GetParam().screen);
  EXPECT_FALSE(Shown("JoySticks"));
  Press("esc");
  Do("step 0.35");
  EXPECT_TRUE(Shown("JoySticks"));
}

INSTANTIATE_TEST_SUITE_P(Tasks, TaskScreen, ::testing::ValuesIn(kTasks),
                         [](const auto& c) { return std::string(c.param.thing); });

}  // namespace
}  // namespace fl::test
