// A game killed outright (no leaving, no signal handler) loses at most one pass of the needs and
// a few seconds of the clock.
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <string>

#include "headless_fixture.h"

namespace {

using namespace fl::e2e;

// The whole reply must be a number: for "null" the parse stops at the first letter and the result
// is NaN. An empty reply would also end at the terminator, hence the separate check. NaN fails the
// near and less-than checks, so an error reply cannot pass as a value.
double Number(const std::string& reply) {
  char* end = nullptr;
  const double n = std::strtod(reply.c_str(), &end);
  return !reply.empty() && *end == '\0' ? n : std::nan("");
}

TEST_F(Headless, AKilledGameRestartsWhereItWas) {
  struct Need {
    const char* key;
    const char* field;
    double perPass;  // the most one pass lowers it by
  };
  const Need needs[] = {{"NeedHunger", "Needs.hunger", 0.25},
                        {"NeedToilet", "Needs.toilet", 0.19},
                        {"NeedSleep", "Needs.sleep", 0.09},
                        {"NeedShower", "Needs.shower", 0.33}};
  double before[4] = {};
  double clock = 0;
  {
    // The block ends this run before the second one opens the same folder.
    LiveRun run(data());
    for (const char* line : {"setpref Lang int 0", "setpref FirstMessage string readed", "setpref 0 string readed",
                             "restart", "call LaunchControl.LoadMenu", "step 2"}) {
      ASSERT_EQ(run.Do(line), "ok") << line;
    }
    ASSERT_EQ(run.Do("scene"), "\"Game\"");
    ASSERT_EQ(run.Do("step 30"), "ok");
    for (int i = 0; i < 4; ++i) before[i] = Number(run.Do(std::string("get ") + needs[i].field));
    clock = Number(run.Do("get DayCycle:Clock.time"));
    // If the needs had not moved, a store still holding the starting values would pass too.
    ASSERT_LT(before[0], 96) << "the needs have fallen for 30 s";
    // SIGKILL cannot be caught, so only what was written during play can be in the store.
    run.Signal(SIGKILL);
    EXPECT_EQ(run.Wait(), -1);
  }
  LiveRun again(data());
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(needs[i].key);
    EXPECT_NEAR(Number(again.Do(std::string("pref ") + needs[i].key)), before[i], needs[i].perPass + 1e-4);
  }
  // The clock counts in days and a day lasts 1440 real seconds, so this allows 5.1 seconds, about
  // 0.0035 of a day.
  EXPECT_NEAR(Number(again.Do("pref Clock")), clock, 5.1 / 1440);
}

}  // namespace
