#pragma once
// A small world with the sound service installed, and clips made to measure.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace fl::testing {

// A sine of the given length at 1 kHz sampling, under a name no other test uses.
inline AudioClip* ToneClip(float seconds, int sampleRate = 1000) {
  static int made = 0;
  std::vector<int16_t> samples(static_cast<size_t>(seconds * sampleRate));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(8000 * std::sin(0.3 * i));
  return AudioClip::Register("tone" + std::to_string(++made), AudioClipData::Own(sampleRate, 1, std::move(samples)));
}

class AudioWorld : public ::testing::Test {
 protected:
  explicit AudioWorld(bool withDevice = false) : withDevice_(withDevice) {}

  void SetUp() override {
    SetLogEcho(false);
    Audio& audio = Audio::Instance();
    audio.CloseDevice();
    audio.SetVoiceLimit(Audio::kDefaultVoices);
    audio.SetMasterVolume(1);
    InstallAudio(world, withDevice_);
  }

  void TearDown() override { Audio::Instance().CloseDevice(); }

  AudioSource& Source(const std::string& name, AudioClip* clip = nullptr) {
    return world.CreateObject(name).AddComponent<AudioSource>([&](AudioSource& s) {
      s.SetPlayOnAwake(false);
      s.SetClip(clip);
    });
  }

  void Frames(int count, double seconds = 1.0 / 60) {
    for (int i = 0; i < count; ++i) world.Frame(seconds);
  }

  World world;

 private:
  bool withDevice_;
};

}  // namespace fl::testing
