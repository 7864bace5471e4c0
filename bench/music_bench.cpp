// A song streaming to the phone while the player walks about the flat, paced at the real frame
// rate so that OpenAL's null device plays the stream out as a speaker would. Each frame the main
// thread's audio phase (mixing the sources and refilling the song's stream) is timed, and every
// time the song's queue ran dry on the device (a gap a listener would hear) is counted.
// FLATLIFE_MUSIC_SECONDS sets how long it plays: ten minutes unless told.
// Targets: the audio phase at most 0.5 ms in every frame, and no gap.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "game_session.h"
#include "platform/audio/audio.h"

namespace fl {
namespace {

using bench::GameSession;
using Clock = std::chrono::steady_clock;

double Seconds() {
  const char* asked = std::getenv("FLATLIFE_MUSIC_SECONDS");
  const double seconds = asked ? std::atof(asked) : 600.0;
  return seconds > 0 ? seconds : 600.0;
}

void BM_SongOnThePhoneWhileWalking(benchmark::State& state) {
  setenv("ALSOFT_DRIVERS", "null", 0);
  GameSession game(
      RunMode::Headless, "music", 5,
      {"setpref FirstMessage string readed", "setpref 0 string readed", "setpref ZudarudRegister string Login"});
  if (!game.error.empty()) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  Audio& audio = Audio::Instance();
  if (!audio.OpenDevice()) {
    state.SkipWithError("OpenAL cannot open its null device");
    return;
  }
  // The audio phase runs between these two marks.
  Clock::time_point beforeAudio;
  std::vector<double> audioMs;
  game.world().AddSystem(Phase::Draw, "bench: before audio", [&](World&) { beforeAudio = Clock::now(); });
  game.world().AddSystem(Phase::Audio, "bench: after audio", [&](World&) {
    audioMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - beforeAudio).count());
  });
  game.Do("call ZudarudPlayer.Pause");  // play before any choice: the first song, on the phone
  game.Do("stick 0 1");
  const uint64_t gapsBefore = audio.streamUnderruns();
  const int frames = static_cast<int>(Seconds() * 60);
  for (auto _ : state) {
    Clock::time_point next = Clock::now();
    for (int i = 0; i < frames; ++i) {
      if (i % 90 == 0) game.Do("drag 140 0");  // turn now and then, so the walk goes round the flat
      game.Frame();
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
    }
  }
  game.Do("stick 0 0");
  std::vector<double> sorted = audioMs;
  std::sort(sorted.begin(), sorted.end());
  state.counters["frames"] = static_cast<double>(sorted.size());
  state.counters["audio_median_ms"] = sorted.empty() ? 0 : sorted[sorted.size() / 2];
  state.counters["audio_p99_ms"] = sorted.empty() ? 0 : sorted[sorted.size() * 99 / 100];
  state.counters["audio_worst_ms"] = sorted.empty() ? 0 : sorted.back();
  int over = 0;
  for (double ms : audioMs) over += ms > 0.5 ? 1 : 0;
  state.counters["frames_over_half_ms"] = over;
  if (std::getenv("FLATLIFE_MUSIC_SLOW_FRAMES")) {
    for (size_t i = 0; i < audioMs.size(); ++i) {
      if (audioMs[i] > 0.5) std::fprintf(stderr, "frame %zu: audio %.3f ms\n", i, audioMs[i]);
    }
  }
  state.counters["gaps"] = static_cast<double>(audio.streamUnderruns() - gapsBefore);
  state.counters["song"] = Value::parse(game.Do("get ZudarudPlayer.CurrentSongState")).get<double>();
  audio.CloseDevice();
}

BENCHMARK(BM_SongOnThePhoneWhileWalking)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace fl
