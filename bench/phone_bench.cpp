// The phone while the player walks: ten times taken out, unlocked by a half-second hold and put
// away again, every frame of game logic timed (headless). The counters give the worst single frame
// and the mean, in milliseconds: a frame that stalls matters more than the average.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "platform/app/application.h"
#include "platform/app/driver.h"
#include "platform/core/log.h"
#include "platform/input/input_driver.h"

namespace fl {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kCycles = 10;
constexpr int kFramesUp = 96;  // 1.6 s: past the toggle's wait of 1.5 s
constexpr int kHoldFrom = 20;  // the slide and the grow are over
constexpr int kHoldFor = 36;   // a little over the half second the lock asks for

class Game {
 public:
  Game() : dir_(MakeDir()), app_(Options(dir_)), driver_(app_) {
    SetLogEcho(false);
    error = app_.Start();
    if (!error.empty()) return;
    Do("setpref Lang int 0");
    Do("setpref FirstMessage string readed");
    Do("restart");
    Do("call LaunchControl.LoadMenu");
    for (int i = 0; i < 600 && Do("scene") != "\"Game\""; ++i) Do("frames 1");
    if (Do("scene") != "\"Game\"") error = "the game scene did not come up";
    Do("step 2");
  }
  ~Game() {
    ResetDriverControls();
    std::filesystem::remove_all(dir_);
  }

  std::string Do(std::string_view line) { return driver_.Execute(line).value_or(""); }

  // One frame of game logic; returns its length in milliseconds.
  double TimedFrame() {
    DriverDrag(0.5f, 0);  // a slow turn, so the walk meets walls and furniture
    const auto start = std::chrono::steady_clock::now();
    app_.Frame(kFrame);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }

  std::string error;

 private:
  static std::filesystem::path MakeDir() {
    auto d = std::filesystem::temp_directory_path() / ("flatlife-phone-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(d);
    return d;
  }
  static AppOptions Options(const std::filesystem::path& dir) {
    AppOptions o;
    o.mode = RunMode::Headless;
    o.dataDir = dir;
    o.seed = 7;
    o.wallclock = 638000000000000000ULL;
    return o;
  }

  std::filesystem::path dir_;
  Application app_;
  Driver driver_;
};

struct Frames {
  double worst = 0;
  double total = 0;
  int count = 0;
  void Add(double ms) {
    worst = std::max(worst, ms);
    total += ms;
    ++count;
  }
};

void PhoneUp(Game& game, Frames& frames) {
  game.Do("call InputManager.Phone");
  for (int i = 0; i < kFramesUp; ++i) {
    if (i == kHoldFrom) game.Do("call UnlockPhone.UnLock");
    if (i == kHoldFrom + kHoldFor) game.Do("call UnlockPhone.CancelUnlock");
    frames.Add(game.TimedFrame());
  }
}

void PhoneDown(Game& game, Frames& frames) {
  game.Do("call InputManager.Phone");
  for (int i = 0; i < kFramesUp; ++i) frames.Add(game.TimedFrame());
}

void BM_PhoneWhileWalking(benchmark::State& state) {
  Game game;
  if (!game.error.empty()) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  DriverStick(0.35f, 1);
  Frames frames;
  for (auto _ : state) {
    for (int cycle = 0; cycle < kCycles; ++cycle) {
      PhoneUp(game, frames);
      if (game.Do("active Phone") != "true" || game.Do("active LockScreen") != "false") {
        state.SkipWithError("the phone did not come up unlocked");
        return;
      }
      PhoneDown(game, frames);
    }
  }
  state.counters["worst_frame_ms"] = frames.worst;
  state.counters["mean_frame_ms"] = frames.count ? frames.total / frames.count : 0;
}
BENCHMARK(BM_PhoneWhileWalking)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}  // namespace
}  // namespace fl
