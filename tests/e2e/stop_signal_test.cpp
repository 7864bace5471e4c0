// Stopping the game from outside (a terminal's Ctrl+C, a service manager's SIGTERM) is quitting:
// what the game keeps on leaving is in the store for the next run.
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <string>

#include "headless_fixture.h"

namespace {

using namespace fl::e2e;

struct StopCase {
  const char* name;
  int signal;
  const char* mode;
  bool midStep;  // the signal comes while a long step runs, not while the game waits for a line
};

class StopSignal : public Headless {
 protected:
  // A reply read as a number; NaN for anything else (null, an error).
  static double Number(const std::string& reply) {
    char* end = nullptr;
    const double n = std::strtod(reply.c_str(), &end);
    return !reply.empty() && *end == '\0' ? n : std::nan("");
  }
  // Into the game with the needs and the clock set to known values, then one frame.
  static void EnterGameWithKnownValues(LiveRun& run) {
    for (const char* line : {"setpref Lang int 0", "setpref FirstMessage string readed", "setpref 0 string readed",
                             "restart", "call LaunchControl.LoadMenu", "step 5"}) {
      ASSERT_EQ(run.Do(line), "ok") << line;
    }
    ASSERT_EQ(run.Do("scene"), "\"Game\"");
    ASSERT_EQ(run.Do("set Needs.hunger 33"), "ok");
    ASSERT_EQ(run.Do("set DayCycle:Clock.time 0.25"), "ok");
    ASSERT_EQ(run.Do("frames 1"), "ok");
  }
};

TEST_F(StopSignal, ASignalLeavesAsQuitDoes) {
  const StopCase cases[] = {
      {"SIGTERM waiting", SIGTERM, "--headless", false},
      {"SIGINT waiting", SIGINT, "--headless", false},
      {"SIGTERM stepping", SIGTERM, "--headless", true},
      {"SIGTERM off-screen", SIGTERM, "--offscreen", false},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(data());
    double hunger = 0, clock = 0;  // as the game had them just before the signal
    {
      LiveRun run(data(), c.mode);
      EnterGameWithKnownValues(run);
      hunger = Number(run.Do("get Needs.hunger"));
      clock = Number(run.Do("get DayCycle:Clock.time"));
      if (c.midStep) {
        run.Send("step 86400\n");
        ::usleep(200'000);
      }
      run.Signal(c.signal);
      EXPECT_EQ(run.Wait(), 0);
    }
    const Outcome next = Play("pref NeedHunger\npref Clock\n");
    ASSERT_EQ(next.replies.size(), 2u);
    if (c.midStep) {
      // What the step had run when the signal came is kept: the needs fell, the day went on.
      EXPECT_LE(Number(next.replies[0]), hunger);
      EXPECT_GE(Number(next.replies[1]), clock);
      EXPECT_LT(Number(next.replies[1]), 1.25);
    } else {
      EXPECT_NEAR(Number(next.replies[0]), hunger, 1e-4);
      EXPECT_NEAR(Number(next.replies[1]), clock, 1e-6);
    }
  }
}

}  // namespace
