// What the three household task screens share: escape cancels each with alert 3 and changes no
// need, its own cancel button does the same without the alert, and the phone stays away while
// one is up.
#include <algorithm>
#include <string>

#include "kit/timed_task.h"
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

struct DoneTask {
  const char* thing;
  const char* screen;
  const char* start;
  const char* stop;
  size_t flushes;  // what the toilet in the flat sounds once the screen has gone
};

const DoneTask kDoneTasks[] = {
    {"Toilet", "ToiletScreen", "down ToiletScreen", "up ToiletScreen", 1},
    {"Shower", "WashingScreen", "down Dirt", "up Dirt", 0},
};

class FinishedTask : public TasksTest, public ::testing::WithParamInterface<DoneTask> {};

// Escape in the moment a done task's screen lingers closes it as done: no cancel notice, and the
// toilet still flushes.
TEST_P(FinishedTask, EscapeThenClosesItAsDone) {
  const DoneTask& c = GetParam();
  needs().toilet = needs().shower = 20;
  Open(c.thing, c.screen);
  ASSERT_EQ(Do(c.start), "ok");
  ASSERT_GT(FramesUntil([&] { return TimedTask::DoneOn(&Object(c.screen)); }, 600), 0);
  Do(c.stop);
  const float toilet = needs().toilet, shower = needs().shower;
  Press("esc");
  EXPECT_FALSE(Alerted(kTaskCancelled));
  Do("step 0.4");
  EXPECT_FALSE(Shown(c.screen));
  EXPECT_EQ(OneShotsOf(SourceOf("Toilet"), "Flush"), c.flushes);
  // Full, as the needs' next pass leaves a need raised past it; neither taken back.
  EXPECT_NEAR(needs().toilet, std::min(toilet, 100.0f), 0.5f);
  EXPECT_NEAR(needs().shower, std::min(shower, 100.0f), 0.5f);
  EXPECT_EQ(Do("get InputManager.GameIsPaused"), "false");
}

INSTANTIATE_TEST_SUITE_P(Tasks, FinishedTask, ::testing::ValuesIn(kDoneTasks),
                         [](const auto& c) { return std::string(c.param.thing); });

INSTANTIATE_TEST_SUITE_P(Tasks, TaskScreen, ::testing::ValuesIn(kTasks),
                         [](const auto& c) { return std::string(c.param.thing); });

}  // namespace
}  // namespace fl::test
