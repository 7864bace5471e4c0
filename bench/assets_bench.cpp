// Generating the game's assets: everything short from a fresh cache, the slowest single first
// use, and how fast the long clips render.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "content/assets/assets.h"

namespace fl::assets {
namespace {

using Clock = std::chrono::steady_clock;

bool IsLong(const std::string& name) { return Info(name)->streamed; }

const std::vector<std::string>& ShortSoundNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const std::string& n : SoundNames()) {
      if (!IsLong(n)) out.push_back(n);
    }
    return out;
  }();
  return names;
}

// Every short sound, sprite and texture, all from an empty cache.
void BM_AllShortAssets(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    ClearCache();
    state.ResumeTiming();
    for (const std::string& n : ShortSoundNames()) benchmark::DoNotOptimize(Sound(n));
    for (const std::string& n : SpriteNames()) benchmark::DoNotOptimize(Sprite(n));
    for (const std::string& n : TextureNames()) benchmark::DoNotOptimize(Texture(n));
  }
}
BENCHMARK(BM_AllShortAssets)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);

template <class Get>
void Group(benchmark::State& state, const std::vector<std::string>& names, Get get) {
  for (auto _ : state) {
    state.PauseTiming();
    ClearCache();
    state.ResumeTiming();
    for (const std::string& n : names) benchmark::DoNotOptimize(get(n));
  }
}

void BM_Sprites(benchmark::State& state) { Group(state, SpriteNames(), Sprite); }
void BM_Textures(benchmark::State& state) { Group(state, TextureNames(), Texture); }
void BM_ShortSounds(benchmark::State& state) { Group(state, ShortSoundNames(), Sound); }
BENCHMARK(BM_Sprites)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_Textures)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_ShortSounds)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);

// The slowest single first use among the short assets, and the first block of a long clip (what
// a player waits for when a song starts). Reported in the worst_ms counter, named in the label.
void BM_WorstFirstUse(benchmark::State& state) {
  double worst = 0;
  std::string worstName;
  const auto time = [&](const std::string& name, auto&& use) {
    const auto t0 = Clock::now();
    use();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    if (ms > worst) worst = ms, worstName = name;
  };
  const std::vector<std::string>& shortSounds = ShortSoundNames();
  for (auto _ : state) {
    ClearCache();
    worst = 0;
    int16_t block[4096];
    for (const std::string& n : SoundNames()) {
      if (std::find(shortSounds.begin(), shortSounds.end(), n) == shortSounds.end()) {
        time(n + " (first block)", [&] { RenderSound(n, 0, 4096, block); });
      } else {
        time(n, [&] { Sound(n); });
      }
    }
    for (const std::string& n : SpriteNames()) time(n, [&] { Sprite(n); });
    for (const std::string& n : TextureNames()) time(n, [&] { Texture(n); });
  }
  state.counters["worst_ms"] = worst;
  state.SetLabel(worstName);
}
BENCHMARK(BM_WorstFirstUse)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);

// A whole long clip rendered block by block; audio_s_per_s is seconds of music made per second.
void BM_LongClip(benchmark::State& state, const std::string& name) {
  const auto info = Info(name);
  std::vector<int16_t> out(info->length);
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ClearCache();
    state.ResumeTiming();
    RenderSound(name, 0, info->length, out.data());
    seconds += static_cast<double>(info->length) / info->sampleRate;
  }
  state.counters["audio_s_per_s"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}

const bool kRegistered = [] {
  for (const std::string& n : SoundNames()) {
    if (!IsLong(n)) continue;
    benchmark::RegisterBenchmark(("BM_LongClip/" + n).c_str(), BM_LongClip, n)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  }
  return true;
}();

}  // namespace
}  // namespace fl::assets
