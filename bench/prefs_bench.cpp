// The cost of saving progress: a frame of 20 writes of mixed types, then the frame's commit, on a
// real store file. Targets: at most 50 us per write amortised over the frame, no commit above 2 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWritesPerFrame = 20;

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "flatlife-prefs-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
  }
  ~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Keys and values like the game's: counters, money and needs, names and flags.
struct FrameData {
  std::vector<std::string> keys;
  std::array<std::string, 4> names = {"Login", "Dance", "Мой первый ролик", "true"};

  FrameData() {
    for (int i = 0; i < 60; ++i) {
      keys.push_back("ZuzUrurViews" + std::to_string(i));
    }
  }
};

void WriteFrame(fl::PrefStore& store, const FrameData& data, int frame) {
  for (int i = 0; i < kWritesPerFrame; ++i) {
    const std::string& key = data.keys[static_cast<size_t>(frame * 7 + i) % data.keys.size()];
    switch (i % 3) {
      case 0: store.SetInt(key, frame + i); break;
      case 1: store.SetFloat(key, static_cast<float>(frame) * 0.25f + static_cast<float>(i)); break;
      default: store.SetString(key, data.names[static_cast<size_t>(frame + i) % data.names.size()]); break;
    }
  }
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The write-ahead log's size at the end, and the first line the store logged, which fails the run.
void ReportLogSizeAndErrors(benchmark::State& state, const ScratchFolder& folder) {
  std::error_code ec;
  state.counters["log_kb"] = static_cast<double>(fs::file_size(folder.path() / "prefs.sqlite-wal", ec)) / 1024;
  const std::vector<std::string> log = fl::TakeLogLines();
  if (!log.empty()) state.SkipWithError(log.front().c_str());
}

void BM_PrefsFrame(benchmark::State& state) {
  fl::SetLogEcho(false);
  const ScratchFolder folder;
  const std::unique_ptr<fl::PrefStore> store = fl::OpenPrefs(folder.path() / "prefs.sqlite");
  const FrameData data;
  double writing = 0;
  double committing = 0;
  double worstCommit = 0;
  int frames = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    WriteFrame(*store, data, frames);
    const Clock::time_point written = Clock::now();
    store->EndFrame();
    const Clock::time_point committed = Clock::now();
    writing += Seconds(written - start);
    committing += Seconds(committed - written);
    worstCommit = std::max(worstCommit, Seconds(committed - written));
    state.SetIterationTime(Seconds(committed - start));
    ++frames;
  }
  const double writes = static_cast<double>(frames) * kWritesPerFrame;
  state.counters["write_us"] = writing / writes * 1e6;
  state.counters["write_amortised_us"] = (writing + committing) / writes * 1e6;
  state.counters["commit_us"] = committing / frames * 1e6;
  state.counters["worst_commit_us"] = worstCommit * 1e6;
  // The log must stay bounded while the game never flushes: checkpoints keep copying it back.
  ReportLogSizeAndErrors(state, folder);
}
BENCHMARK(BM_PrefsFrame)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);
// Commits without a pause for long enough that the log reaches its limit and a commit catches up.
BENCHMARK(BM_PrefsFrame)
    ->Name("BM_PrefsFrameSustained")
    ->Iterations(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The game's own saving while it runs: the four needs once a pass (60 frames), the clock every
// five passes, with the background checkpoint copying the log a second after each commit. Frames
// are paced at 600 a second, so the checkpoints meet ten times as many commits as in play.
// Targets: no frame's commit above 2 ms, at most 50 us per frame on average.
void BM_PrefsKeptWhilePlaying(benchmark::State& state) {
  fl::SetLogEcho(false);
  const ScratchFolder folder;
  const std::unique_ptr<fl::PrefStore> store = fl::OpenPrefs(folder.path() / "prefs.sqlite");
  constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 600);
  constexpr int kFramesPerPass = 60;
  double total = 0;
  double worstCommit = 0;
  int frames = 0;
  Clock::time_point next = Clock::now();
  for (auto _ : state) {
    std::this_thread::sleep_until(next);
    next += kFrame;
    const Clock::time_point start = Clock::now();
    if (frames % kFramesPerPass == 0) {
      const float pass = static_cast<float>(frames / kFramesPerPass);
      store->SetFloat("NeedHunger", 100 - pass * 0.15f);
      store->SetFloat("NeedToilet", 100 - pass * 0.19f);
      store->SetFloat("NeedSleep", 100 - pass * 0.09f);
      store->SetFloat("NeedShower", 100 - pass * 0.03f);
      if (frames % (5 * kFramesPerPass) == 0) store->SetFloat("Clock", 0.25f + pass / 1440);
    }
    const Clock::time_point written = Clock::now();
    store->EndFrame();
    const Clock::time_point committed = Clock::now();
    total += Seconds(committed - start);
    worstCommit = std::max(worstCommit, Seconds(committed - written));
    state.SetIterationTime(Seconds(committed - start));
    ++frames;
  }
  state.counters["frame_avg_us"] = total / frames * 1e6;
  state.counters["worst_commit_us"] = worstCommit * 1e6;
  ReportLogSizeAndErrors(state, folder);
}
BENCHMARK(BM_PrefsKeptWhilePlaying)->Iterations(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PrefsRead(benchmark::State& state) {
  fl::SetLogEcho(false);
  const ScratchFolder folder;
  const std::unique_ptr<fl::PrefStore> store = fl::OpenPrefs(folder.path() / "prefs.sqlite");
  const FrameData data;
  for (int frame = 0; frame < 10; ++frame) {
    WriteFrame(*store, data, frame);
  }
  store->EndFrame();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->GetFloat(data.keys[i++ % data.keys.size()]));
  }
}
BENCHMARK(BM_PrefsRead);

}  // namespace
