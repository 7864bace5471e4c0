// The engine's own cost per frame for a scene the size of the furnished flat with its screens.
#include <benchmark/benchmark.h>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace fl {
namespace {

class Spinner : public Component {
 public:
  float angle = 0;
  void Update() override { angle += time().deltaTime * 30.0f; }
};

class Idle : public Component {};

class Pulse : public Component {
 public:
  int passes = 0;
  void Start() override { StartRoutine(Beat()); }
  // Each pass waits, starts its successor and then ends, so a Pulse keeps one routine going
  // without a loop; at 60 frames a second, 0.25 s is about 15 frames between restarts.
  Routine Beat() {
    ++passes;
    co_await WaitSeconds(0.25);
    StartRoutine(Beat());
  }
};

// 2,000 objects and 3,000 components: 1,500 with a per-frame hook, 200 running routines,
// 300 running tweens.
void BuildScene(World& w) {
  w.Build([&] {
    int components = 0;
    for (int room = 0; room < 20; ++room) {
      SceneObject& parent = w.CreateObject("Room" + std::to_string(room));
      for (int i = 0; i < 99; ++i) {
        SceneObject& o = parent.AddChild("Thing" + std::to_string(i));
        // Numbers the things across rooms, 0 to 1979: room 3, thing 5 is 302, which gets a Spinner
        // but no Pulse or tween. The first 200 get all three.
        const int n = room * 99 + i;
        if (n < 1500) {
          o.AddComponent<Spinner>();
          ++components;
        }
        if (n < 200) {
          o.AddComponent<Pulse>();
          ++components;
        }
        if (n < 300) {
          w.tweens().Scale(o, {2, 2, 2}, 1.0f).SetLoopPingPong();
        }
      }
    }
    for (SceneObject* root : w.Roots()) {
      for (const auto& child : root->children()) {
        // Idle fills the gap from 1,700 components to 3,000, so the first 1,300 things get one.
        // The break leaves only the inner loop; later rooms stop at their first child.
        if (components >= 3000) break;
        child->AddComponent<Idle>();
        ++components;
      }
    }
  });
}

void BM_CoreFrame(benchmark::State& state) {
  SetLogEcho(false);
  World w;
  BuildScene(w);
  // Untimed, so first-frame work stays out of the measurement.
  for (int i = 0; i < 10; ++i) w.Frame(1.0 / 60);
  for (auto _ : state) {
    w.Frame(1.0 / 60);
  }
  state.counters["components"] = static_cast<double>(w.AllComponents().size());
  state.counters["routines"] = static_cast<double>(w.RoutineCount());
  state.counters["tweens"] = static_cast<double>(w.tweens().Count());
}
BENCHMARK(BM_CoreFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fl
