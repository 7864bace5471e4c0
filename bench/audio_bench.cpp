// Main-thread cost of the Audio phase with 32 sources playing: the engine's logical mixing alone
// (headless), with OpenAL's null device mirroring it (songs render on the streaming thread), and
// with a loopback device that plays out a frame's worth of sound between frames (its mixing is
// left out of the timing: on a real device it runs on OpenAL's own thread). The loopback device
// renders its song on the main thread, at the real pace, so it is the upper bound.
// "moving" changes every source's pitch and volume and turns the listener every frame, so each
// voice is updated every frame. Target: at most 0.5 ms per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace fl {
namespace {

constexpr int kSources = 32;
constexpr int kRate = 44100;

AudioClip* Tone(const std::string& name, float seconds) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(6000 * std::sin(0.05 * i));
  return AudioClip::Register(name, AudioClipData::Own(kRate, 1, std::move(samples)));
}

AudioClip* Song() {
  return AudioClip::Register(
      "bench song", AudioClipData::Streamed(kRate, 2, kRate * 120, [](size_t start, size_t count, int16_t* out) {
        for (size_t i = 0; i < count * 2; ++i) out[i] = static_cast<int16_t>(4000 * std::sin(0.01 * (start * 2 + i)));
        return true;
      }));
}

struct Scene {
  std::unique_ptr<World> world = std::make_unique<World>();
  SceneObject* ears = nullptr;
  std::vector<AudioSource*> sources;
};

// 32 looping sources, every other one positional around the listener; one streams a song.
Scene MakeScene(bool withSong) {
  Scene scene;
  World& w = *scene.world;
  InstallAudio(w, false);
  scene.ears = &w.CreateObject("camera");
  scene.ears->AddComponent<AudioListener>();
  static AudioClip* tone = Tone("bench tone", 4);
  for (int i = 0; i < kSources; ++i) {
    SceneObject& o = w.CreateObject("source" + std::to_string(i));
    o.SetPosition({std::cos(i * 0.7f) * 5, 0, std::sin(i * 0.7f) * 5});
    AudioSource& s = o.AddComponent<AudioSource>([&](AudioSource& a) {
      a.SetPlayOnAwake(false);
      a.SetLoop(true);
      a.SetSpatialBlend(i % 2 ? 1.0f : 0.0f);
      a.SetClip(withSong && i == 0 ? Song() : tone);
    });
    s.Play();
    scene.sources.push_back(&s);
  }
  return scene;
}

enum class Output { None, Null, Loopback };

bool Open(Output output) {
  Audio& audio = Audio::Instance();
  audio.CloseDevice();
  switch (output) {
    case Output::None: return true;
    case Output::Null: setenv("ALSOFT_DRIVERS", "null", 0); return audio.OpenDevice();
    case Output::Loopback: return audio.OpenLoopbackDevice(kRate);
  }
  return false;
}

void RunFrames(benchmark::State& state, Output output) {
  SetLogEcho(false);
  Audio& audio = Audio::Instance();
  if (!Open(output)) {
    state.SkipWithError("OpenAL cannot open that device");
    return;
  }
  const bool moving = state.range(0) != 0;
  Scene scene = MakeScene(state.range(1) != 0);
  scene.world->Frame(1.0 / 60);
  int frame = 0;
  for (auto _ : state) {
    if (moving) {
      ++frame;
      for (size_t i = 0; i < scene.sources.size(); ++i) {
        scene.sources[i]->SetPitch(1 + 0.2f * std::sin(frame * 0.1f + static_cast<float>(i)));
        scene.sources[i]->SetVolume(0.5f + 0.4f * std::cos(frame * 0.1f + static_cast<float>(i)));
      }
      scene.ears->SetEulerAngles({0, static_cast<float>(frame % 360), 0});
    }
    if (output == Output::Loopback) {
      state.PauseTiming();
      audio.RenderLoopback(kRate / 60);
      state.ResumeTiming();
    }
    scene.world->Frame(1.0 / 60);
  }
  state.counters["voices"] = audio.hasDevice() ? audio.deviceVoicesInUse() : kSources;
  scene.world.reset();
  audio.CloseDevice();
}

void BM_AudioFrameLogical(benchmark::State& state) { RunFrames(state, Output::None); }
void BM_AudioFrameNullDevice(benchmark::State& state) { RunFrames(state, Output::Null); }
void BM_AudioFrameLoopback(benchmark::State& state) { RunFrames(state, Output::Loopback); }

BENCHMARK(BM_AudioFrameLogical)
    ->ArgNames({"moving", "song"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AudioFrameNullDevice)
    ->ArgNames({"moving", "song"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AudioFrameLoopback)
    ->ArgNames({"moving", "song"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fl
