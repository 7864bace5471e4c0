// Start-up beside the floor: each figure from paired runs (the game, then the reference, over and
// over, so both meet the same load), medians of wall time and of peak resident memory, and their
// ratio. The floor is bench/floor/floor.c, built with the benchmarks: an SDL2 window with a GLES 3.0
// context cleared and shown twice and the sound device opened. The window figures need an X
// display (run under xvfb-run); without one they are skipped.
//
// Also: wall time from starting the game to the first frame of the game scene (through the title,
// as a player with a language chosen comes in), off-screen beside headless; and the one frame
// that builds the game scene, headless, with the sounds already kept in the cache folder (warm)
// and with an empty one (cold), each in a fresh process, the loading screen's second paced at
// 60 frames per real second as a player sees it (the sounds are made meanwhile).
//
// The games run here keep their sounds in a cache folder of the benchmark's own (XDG_CACHE_HOME),
// made warm by one run before any is timed: a player's every start but the first.
//
// FLATLIFE_GAME=path runs another build of the game (an older one, to compare) instead of this
// one. The memory beside /bin/true is the benchmark's own size at the start of the child, so only
// the time is compared there.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/game_session.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kPairs = 11;

std::string Game() {
  const char* other = std::getenv("FLATLIFE_GAME");
  return other && *other ? other : FLATLIFE_BINARY;
}

struct Run {
  double seconds = 0;
  double mib = 0;  // peak resident memory
  bool ok = false;
};

// Runs the program with `input` on its standard input and its output thrown away.
Run RunProgram(const std::vector<std::string>& argv, const fs::path& input) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  Run run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], &files, nullptr, args.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) == pid) {
      run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      run.mib = static_cast<double>(usage.ru_maxrss) / 1024.0;
      run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
  }
  posix_spawn_file_actions_destroy(&files);
  return run;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A folder of its own for the game's data and the lines it is fed; gone afterwards.
class Scratch {
 public:
  Scratch(const std::string& name, const std::string& script)
      : dir_(fs::temp_directory_path() / ("flatlife-startup-" + name + "-" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
    std::ofstream(dir_ / "script") << script;
    std::ofstream(dir_ / "empty");
  }
  ~Scratch() { fs::remove_all(dir_); }
  fs::path script() const { return dir_ / "script"; }
  fs::path empty() const { return dir_ / "empty"; }
  std::string data() const { return (dir_ / "data").string(); }

 private:
  fs::path dir_;
};

// The benchmark's own cache folder, warmed by one start into the game before anything is timed.
const fs::path& WarmCache() {
  static const fs::path cache = [] {
    const fs::path folder = fs::temp_directory_path() / ("flatlife-startup-cache-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    ::setenv("XDG_CACHE_HOME", folder.c_str(), 1);
    const Scratch scratch("warm", "setpref Lang int 0\nrestart\ncall LaunchControl.LoadMenu\nframes 61\nquit\n");
    RunProgram({Game(), "--headless", "--data-dir", scratch.data()}, scratch.script());
    std::atexit(
        [] { fs::remove_all(fs::temp_directory_path() / ("flatlife-startup-cache-" + std::to_string(::getpid()))); });
    return folder;
  }();
  return cache;
}

// The game and the reference in turn, kPairs times; the counters give both medians, the ratios
// and the time ratio's target.
void Paired(benchmark::State& state, double target, const std::vector<std::string>& game, const fs::path& gameInput,
            const std::vector<std::string>& reference, const fs::path& referenceInput) {
  WarmCache();
  std::vector<double> gameSeconds, gameMib, refSeconds, refMib;
  for (auto _ : state) {
    for (int pair = 0; pair < kPairs; ++pair) {
      const Run a = RunProgram(game, gameInput);
      const Run b = RunProgram(reference, referenceInput);
      if (!a.ok || !b.ok) {
        state.SkipWithError(((a.ok ? reference[0] : game[0]) + " did not run to its end").c_str());
        return;
      }
      gameSeconds.push_back(a.seconds);
      gameMib.push_back(a.mib);
      refSeconds.push_back(b.seconds);
      refMib.push_back(b.mib);
    }
  }
  const double gs = Median(gameSeconds), rs = Median(refSeconds), gm = Median(gameMib), rm = Median(refMib);
  state.counters["game_ms"] = gs * 1000;
  state.counters["reference_ms"] = rs * 1000;
  state.counters["time_ratio"] = rs > 0 ? gs / rs : 0;
  state.counters["time_target"] = target;
  state.counters["game_mib"] = gm;
  state.counters["reference_mib"] = rm;
  state.counters["memory_ratio"] = rm > 0 ? gm / rm : 0;
}

void BM_OffscreenTwoFramesBesideTheFloor(benchmark::State& state) {
  const Scratch scratch("offscreen", "frames 2\nquit\n");
  Paired(state, 1.2, {Game(), "--offscreen", "--window", "1280x720", "--data-dir", scratch.data()}, scratch.script(),
         {FLATLIFE_FLOOR, "--offscreen"}, scratch.empty());
}
BENCHMARK(BM_OffscreenTwoFramesBesideTheFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_WindowTwoFramesBesideTheFloor(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no X display: run the benchmark under xvfb-run");
    return;
  }
  const Scratch scratch("window", "frames 2\nquit\n");
  Paired(state, 1.3,
         {Game(), "--script", scratch.script().string(), "--window", "1280x720", "--data-dir", scratch.data()},
         scratch.empty(), {FLATLIFE_FLOOR}, scratch.empty());
}
BENCHMARK(BM_WindowTwoFramesBesideTheFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_HeadlessStartToQuitBesideTrue(benchmark::State& state) {
  const Scratch scratch("quit", "quit\n");
  Paired(state, 4, {Game(), "--headless", "--data-dir", scratch.data()}, scratch.script(), {"/bin/true"},
         scratch.empty());
}
BENCHMARK(BM_HeadlessStartToQuitBesideTrue)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The title hands over to the game scene in its 61st frame; the reference is the headless run, so
// time_ratio is off-screen over headless.
void BM_StartToTheFlatOffscreenBesideHeadless(benchmark::State& state) {
  const Scratch scratch("flat", "setpref Lang int 0\nrestart\ncall LaunchControl.LoadMenu\nframes 61\nquit\n");
  Paired(state, 2, {Game(), "--offscreen", "--window", "1280x720", "--data-dir", scratch.data()}, scratch.script(),
         {Game(), "--headless", "--data-dir", scratch.data()}, scratch.script());
}
BENCHMARK(BM_StartToTheFlatOffscreenBesideHeadless)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Milliseconds of the frame in which a headless game builds the game scene, in a child of its own
// (a fresh process, as a player's start is), its sounds kept in `cache`; negative when it failed.
double BuildFrameMs(const fs::path& cache) {
  auto* shared =
      static_cast<double*>(::mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  *shared = -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    fl::test::GameSession game(fl::RunMode::Headless, "build-frame", 1);
    game.Do("setpref Lang int 0");
    game.Do("restart");
    game.Do("call LaunchControl.LoadMenu");
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 600; ++frame) {
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
      const auto start = std::chrono::steady_clock::now();
      game.Do("frames 1");
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (game.world().sceneName() == "Game") {
        *shared = ms;
        break;
      }
    }
    std::fflush(nullptr);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  const double ms = *shared;
  ::munmap(shared, sizeof(double));
  return ms;
}

void BuildFrame(benchmark::State& state, bool warm) {
  const fs::path cold = fs::temp_directory_path() / ("flatlife-startup-cold-" + std::to_string(::getpid()));
  std::vector<double> frames;
  for (auto _ : state) {
    for (int run = 0; run < kPairs; ++run) {
      fs::remove_all(cold);
      const double ms = BuildFrameMs(warm ? WarmCache() : cold);
      if (ms < 0) {
        state.SkipWithError("the game scene did not come up");
        return;
      }
      frames.push_back(ms);
    }
  }
  fs::remove_all(cold);
  state.counters["build_frame_ms"] = Median(frames);
  state.counters["target_ms"] = warm ? 10 : 30;
}

void BM_GameSceneBuildFrameHeadlessWarm(benchmark::State& state) { BuildFrame(state, true); }
BENCHMARK(BM_GameSceneBuildFrameHeadlessWarm)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_GameSceneBuildFrameHeadlessCold(benchmark::State& state) { BuildFrame(state, false); }
BENCHMARK(BM_GameSceneBuildFrameHeadlessCold)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
