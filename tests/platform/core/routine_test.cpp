/*
 * Checks the coroutines that components run: when they advance, which clock their waits follow and
 * what ends them, together with delayed calls made by name. StartRoutine runs a routine up to its
 * first wait, and from there it advances inside world frames. The tests therefore step a set time
 * and count passes. Time scale affects game waits and delayed calls but not real waits.
 */
#include <gtest/gtest.h>

#include "core_fixture.h"

namespace fl::test {
namespace {

// Counts passes of a repeating routine on game or real time.
class Ticker : public Component {
 public:
  bool real = false;
  double period = 1;
  int passes = 0;
  void Start() override { StartRoutine(Tick()); }
  // Each pass hands over to a new routine instead of looping. Stopping a Tick during its wait
  // means the last line is not reached, which ends the chain.
  Routine Tick() {
    ++passes;
    if (real) {
      co_await WaitRealSeconds(period);
    } else {
      co_await WaitSeconds(period);
    }
    StartRoutine(Tick());
  }
};

struct RoutineCase {
  float timeScale;
  bool real;
  int expectedPasses;  // over 10 real seconds with a 1 s period; the first pass runs at once
};

class RoutineScaleTest : public CoreTest, public ::testing::WithParamInterface<RoutineCase> {};

TEST_P(RoutineScaleTest, GameWaitsFollowTheScaleAndRealWaitsDoNot) {
  const RoutineCase c = GetParam();
  world.time().timeScale = c.timeScale;
  Ticker& t = world.CreateObject("T").AddComponent<Ticker>([&](Ticker& k) { k.real = c.real; });
  // The first pass plus ten finished waits make 11, and the extra half frame leaves room for the
  // tenth to end. At scale 0 game time stands still, so the first pass is the only one.
  Seconds(10.0 + 1.0 / 120);
  EXPECT_EQ(t.passes, c.expectedPasses);
}

INSTANTIATE_TEST_SUITE_P(Scales, RoutineScaleTest,
                         ::testing::Values(RoutineCase{0, false, 1}, RoutineCase{1, false, 11},
                                           // At scale 60 a 1 s game wait still ends at most once a frame.
                                           RoutineCase{60, false, 601}, RoutineCase{0, true, 11},
                                           RoutineCase{1, true, 11}, RoutineCase{60, true, 11}));

TEST_F(CoreTest, RoutineStopsWhenItsObjectIsDeactivated) {
  SceneObject& o = world.CreateObject("T");
  Ticker& t = o.AddComponent<Ticker>();
  // Passes fall at about 0, 1 and 2 s, so 2.5 s stops well between two of them.
  Seconds(2.5);
  const int before = t.passes;
  o.SetActive(false);
  Seconds(3);
  EXPECT_EQ(t.passes, before);
  // Zero shows that the routine was removed, not paused.
  EXPECT_EQ(world.RoutineCount(), 0u);
  // Reactivation does not resume the old routine; nothing starts it again here.
  o.SetActive(true);
  // Start has already had its one run, so switching the object back on cannot launch Tick again.
  Seconds(3);
  EXPECT_EQ(t.passes, before);
}

TEST_F(CoreTest, DisablingTheComponentAloneKeepsItsRoutine) {
  Ticker& t = world.CreateObject("T").AddComponent<Ticker>();
  // Start has to run in this frame to launch Tick; a component disabled before it would have no
  // routine to keep.
  Frames(1);
  t.SetEnabled(false);
  Seconds(3.1);
  EXPECT_GE(t.passes, 3);
}

TEST_F(CoreTest, RoutineCanBeStoppedByHandleAndFrameWaitsTakeOneFrame) {
  // This name hides the fixture's Frames inside the test, hence the qualified CoreTest::Frames
  // calls below.
  struct Frames : Component {
    int seen = 0;
    RoutineHandle handle;
    Routine Count() {
      for (;;) {
        ++seen;
        co_await WaitFrame();
      }
    }
    void Awake() override { handle = StartRoutine(Count()); }
  };
  auto& f = world.CreateObject("F").AddComponent<Frames>();
  EXPECT_EQ(f.seen, 1);  // runs at once up to its first wait
  CoreTest::Frames(3);
  // One pass in Awake plus one for each of three frames.
  EXPECT_EQ(f.seen, 4);
  f.StopRoutine(f.handle);
  CoreTest::Frames(3);
  EXPECT_EQ(f.seen, 4);
}

TEST_F(CoreTest, WaitUntilIsTestedOncePerFrame) {
  struct Waiter : Component {
    bool flag = false;
    int checks = 0;
    bool done = false;
    Routine Wait() {
      co_await WaitUntil{[this] {
        ++checks;
        return flag;
      }};
      done = true;
    }
    void Awake() override { StartRoutine(Wait()); }
  };
  auto& w = world.CreateObject("W").AddComponent<Waiter>();
  Frames(3);
  // Three checks for three frames: the condition is not tested when Awake enters the wait, or this
  // would be 4.
  EXPECT_EQ(w.checks, 3);
  w.flag = true;
  Frames(1);
  EXPECT_TRUE(w.done);
}

TEST_F(CoreTest, DelayedCallsRunOnGameTimeAndCanBeCancelled) {
  struct Delayed : Component {
    int rings = 0;
    void Ring() { ++rings; }
  };
  // Invoke finds Ring by name, so the class must be registered first. The static keeps it to one
  // registration if the test is repeated in the same process.
  static const bool registered =
      RegisterClass<Delayed>("CoreTestDelayed", [](ClassBuilder<Delayed>& c) { FL_OP(Ring); });
  ASSERT_TRUE(registered);
  auto& d = world.CreateObject("D").AddComponent<Delayed>();
  d.Invoke("Ring", 1.0f);
  d.Invoke("Ring", 2.0f);
  Seconds(0.9);
  EXPECT_EQ(d.rings, 0);
  Seconds(0.2);
  EXPECT_EQ(d.rings, 1);
  // The 1 s call has rung by 1.1 s, so the pending one is the 2 s call, which the cancellation
  // then removes.
  EXPECT_TRUE(d.IsInvoking("Ring"));
  d.CancelInvoke("Ring");
  Seconds(2);
  EXPECT_EQ(d.rings, 1);
  world.time().timeScale = 0;
  d.Invoke("Ring", 0.5f);
  Seconds(2);
  EXPECT_EQ(d.rings, 1);  // stopped time holds delayed calls
}

}  // namespace
}  // namespace fl::test
