// The device side: what the engine plays reaches OpenAL (the null device under tests, or a
// loopback device that mixes into memory).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "audio_fixture.h"
#include "platform/audio/audio_listener.h"

namespace fl::testing {
namespace {

// Finds the device voice by the id of the source's main sound. The result is empty when the source
// has no main sound or the device has no voice for it, so check it before reading from it.
std::optional<DeviceVoice> MainVoice(const AudioSource& s) {
  return s.mainSound() ? Audio::Instance().DeviceVoiceOf(s.mainSound()->id) : std::nullopt;
}

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

// Asks the fixture for a real device. Where none opens, the skip in SetUp keeps the test body from
// running.
class DeviceTest : public AudioWorld {
 protected:
  DeviceTest() : AudioWorld(true) {}
  void SetUp() override {
    AudioWorld::SetUp();
    if (!Audio::Instance().hasDevice()) GTEST_SKIP() << "no sound device (set ALSOFT_DRIVERS=null)";
  }
};

// Two sources with different settings show that each voice gets its own values. A frame is run
// after each change before the device is read.
TEST_F(DeviceTest, PitchAndVolumeReachTheSourcesOwnVoice) {
  AudioSource& low = Source("low", ToneClip(10));
  AudioSource& high = Source("high", ToneClip(10));
  low.SetPitch(0.5f);
  low.SetVolume(0.25f);
  high.SetPitch(2.5f);
  high.SetVolume(0.75f);
  low.Play();
  high.Play();
  Frames(1);
  const auto lowVoice = MainVoice(low);
  const auto highVoice = MainVoice(high);
  ASSERT_TRUE(lowVoice && highVoice);
  EXPECT_FLOAT_EQ(lowVoice->pitch, 0.5f);
  EXPECT_FLOAT_EQ(lowVoice->gain, 0.25f);
  EXPECT_FLOAT_EQ(highVoice->pitch, 2.5f);
  EXPECT_FLOAT_EQ(highVoice->gain, 0.75f);
  EXPECT_TRUE(lowVoice->playing);

  high.SetPitch(1.25f);
  high.SetMute(true);
  Frames(1);
  EXPECT_FLOAT_EQ(MainVoice(high)->pitch, 1.25f);
  // Muting brings the gain to zero but leaves the voice in place, so the new pitch still arrives.
  EXPECT_FLOAT_EQ(MainVoice(high)->gain, 0);
  EXPECT_FLOAT_EQ(MainVoice(low)->pitch, 0.5f);

  high.Pause();
  Frames(1);
  EXPECT_TRUE(MainVoice(high)->paused);
  high.Stop();
  Frames(1);
  // Stopping gives the voice of the high source back, while a paused one would keep it; the low
  // source holds the one left.
  EXPECT_EQ(Audio::Instance().deviceVoicesInUse(), 1);
}

// OpenAL caps a source's gain at AL_MAX_GAIN, which is 1 by default. A shot at five times the
// volume is heard as such only if that cap is raised.
TEST_F(DeviceTest, AmplifyingOneShotsAndTheMasterVolumeAreNotClipped) {
  AudioSource& s = Source("ui");
  s.PlayOneShot(ToneClip(10), 5);
  Audio::Instance().SetMasterVolume(1.5f);
  Frames(1);
  EXPECT_FLOAT_EQ(Audio::Instance().DeviceVoiceOf(s.oneShots()[0].id)->gain, 5);
  EXPECT_FLOAT_EQ(Audio::Instance().deviceMasterGain(), 1.5f);
}

TEST_F(DeviceTest, PositionalSoundFadesWithDistanceAndComesFromItsSide) {
  SceneObject& ears = world.CreateObject("camera");
  ears.AddComponent<AudioListener>();
  AudioSource& s = Source("radio", ToneClip(10));
  s.SetSpatialBlend(1);
  s.SetMinDistance(1);
  s.object().SetPosition({4, 0, 0});
  s.Play();
  Frames(1);
  // The radio is 4 units from the listener at the origin with a minimum distance of 1, so the gain
  // is 1 / 4 = 0.25.
  EXPECT_NEAR(MainVoice(s)->gain, 0.25f, 1e-5);
  EXPECT_GT(MainVoice(s)->position.x, 0.9f);  // to the right

  // The voice's position is relative to the listener, so turning the ears flips its x although the
  // radio itself stays put.
  ears.SetEulerAngles({0, 180, 0});  // turned round, the radio is on the left
  Frames(1);
  EXPECT_LT(MainVoice(s)->position.x, -0.9f);

  s.SetSpatialBlend(0);  // plain sound: full volume, straight from the middle
  Frames(1);
  EXPECT_FLOAT_EQ(MainVoice(s)->gain, 1);
  EXPECT_FLOAT_EQ(glm::length(MainVoice(s)->position), 0);
}

// The shots come in rising volumes, so newcomers keep pushing out quieter ones. Running a frame
// after every tenth shot makes the device hand over voices already in use, not just fill up once.
TEST_F(DeviceTest, MoreSoundsThanVoicesNeverOverfillTheDevice) {
  AudioSource& s = Source("s");
  AudioClip* clip = ToneClip(10);
  for (int i = 0; i < 100; ++i) {
    s.PlayOneShot(clip, 0.01f * static_cast<float>(i % 50));
    if (i % 10 == 0) Frames(1);
  }
  Frames(1);
  EXPECT_EQ(s.oneShots().size(), static_cast<size_t>(Audio::kDefaultVoices));
  EXPECT_EQ(Audio::Instance().deviceVoicesInUse(), Audio::kDefaultVoices);
}

// Every chunk of a song, the first too, is rendered on the streaming thread: a song costs the main
// thread nothing, and it starts as soon as its first chunk is in.
TEST_F(DeviceTest, ASongRendersAheadOffTheMainThread) {
  // Shared by the test and the streaming thread, so the list is touched under the mutex. The
  // renderer holds a shared pointer because the clip lasts longer than this test.
  struct Calls {
    std::mutex mutex;
    std::vector<std::thread::id> threads;
  };
  static int pass = 0;
  auto calls = std::make_shared<Calls>();
  AudioClip* song =
      AudioClip::Register("threaded song " + std::to_string(++pass),
                          AudioClipData::Streamed(22050, 1, 22050 * 90, [calls](size_t, size_t count, int16_t* out) {
                            std::fill(out, out + count, int16_t{1000});
                            std::lock_guard lock(calls->mutex);
                            calls->threads.push_back(std::this_thread::get_id());
                            return true;
                          }));
  AudioSource& s = Source("player", song);
  // The counter belongs to the one Audio instance and may already hold gaps from earlier tests, so
  // the value before the start is compared.
  const uint64_t gapsBefore = Audio::Instance().streamUnderruns();
  s.Play();
  Frames(1);
  const auto rendered = [&] {
    std::lock_guard lock(calls->mutex);
    return calls->threads.size();
  };
  // Waits at most 200 times 10 ms, about 2 s, for four chunks. If they do not come, the assertion
  // below reports it.
  for (int wait = 0; wait < 200 && rendered() < 4; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  Frames(1);  // the first chunk is queued as soon as it is ready, and the sound starts
  // Held to the end of the test, since the streaming thread may still add entries. The mutex is
  // not recursive, so rendered() must not be called from here on.
  std::lock_guard lock(calls->mutex);
  ASSERT_GE(calls->threads.size(), 4u);
  for (const std::thread::id thread : calls->threads) EXPECT_NE(thread, std::this_thread::get_id());
  EXPECT_TRUE(MainVoice(s)->playing);
  EXPECT_EQ(Audio::Instance().streamUnderruns(), gapsBefore) << "a start is no gap";
}

// Opens a loopback device in place of an ordinary one. It mixes when RenderLoopback is called, so
// the test decides how much sound is produced and can examine the samples.
class LoopbackTest : public AudioWorld {
 protected:
  void SetUp() override {
    AudioWorld::SetUp();
    if (!Audio::Instance().OpenLoopbackDevice(kRate)) GTEST_SKIP() << "OpenAL has no loopback device";
  }
  static constexpr int kRate = 8000;
};

TEST_F(LoopbackTest, TheMasterVolumeScalesWhatIsHeard) {
  AudioSource& s = Source("s", ToneClip(10, kRate));
  s.SetLoop(true);
  s.Play();
  const float levels[] = {0, 1, 1.5f};
  float heard[3];
  for (int i = 0; i < 3; ++i) {
    Audio::Instance().SetMasterVolume(levels[i]);
    Frames(1);
    // This first block is thrown away because the gain may still be gliding to its new level,
    // which would spoil the peak measured next.
    Audio::Instance().RenderLoopback(1024);  // lets the gain change settle
    heard[i] = Peak(Audio::Instance().RenderLoopback(2048));
  }
  EXPECT_EQ(heard[0], 0);
  EXPECT_GT(heard[1], 0.05f);
  EXPECT_NEAR(heard[2] / heard[1], 1.5f, 0.02f);
}

TEST_F(LoopbackTest, ALongClipStreamsFromWhereItIsSought) {
  // Shared and named anew each pass: clips and their renderers last the whole run.
  static int pass = 0;
  auto starts = std::make_shared<std::vector<size_t>>();
  const size_t frames = static_cast<size_t>(kRate) * 120;
  AudioClip* song =
      AudioClip::Register("streamed song " + std::to_string(++pass),
                          AudioClipData::Streamed(kRate, 2, frames, [starts](size_t start, size_t count, int16_t* out) {
                            starts->push_back(start);
                            // The count is in frames, and a stereo frame holds two values, so
                            // twice as many are filled.
                            for (size_t i = 0; i < count * 2; ++i)
                              out[i] = static_cast<int16_t>(6000 * std::sin(0.1 * i));
                            return true;
                          }));
  ASSERT_NE(song, nullptr);
  AudioSource& s = Source("player", song);
  s.SetPlaybackTime(60);
  s.Play();
  Frames(1);
  ASSERT_FALSE(starts->empty());
  // The first chunk must begin at frame 8000 * 60 = 480000, so nothing before the sought place is
  // rendered.
  EXPECT_EQ(starts->front(), static_cast<size_t>(kRate) * 60);
  EXPECT_GT(Peak(Audio::Instance().RenderLoopback(4096)), 0.05f);
  for (int i = 0; i < 30; ++i) {
    Audio::Instance().RenderLoopback(kRate / 60);
    Frames(1);
  }
  EXPECT_TRUE(MainVoice(s)->playing);
  // kRate / 60 is a whole-number division giving 133 frames. In all 4096 + 30 * 133 = 8086 frames
  // were mixed, about 1.01 s, so the voice should stand near 61.01 s.
  const float rendered = (4096.0f + 30 * (kRate / 60)) / kRate;
  EXPECT_NEAR(MainVoice(s)->offset, 60 + rendered, 0.05f);

  // Forgets the earlier chunks, so that the front entry is the first one rendered after the new
  // seek.
  starts->clear();
  s.SetPlaybackTime(10);
  Frames(1);
  ASSERT_FALSE(starts->empty());
  EXPECT_EQ(starts->front(), static_cast<size_t>(kRate) * 10);
}

TEST(NoDeviceTest, WithoutASoundDeviceTheGameRunsSilently) {
  // The threadsafe style starts the test program again for the child, so OpenAL is set up there
  // afresh with the driver name below. The changed environment and the exit stay in that child,
  // which returns 0 only if there is no device, the shot still counts as playing and something was
  // logged.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("ALSOFT_DRIVERS", "nosuchdriver", 1);
        SetLogEcho(false);
        World world;
        InstallAudio(world, true);
        AudioSource& s = world.CreateObject("s").AddComponent<AudioSource>();
        s.PlayOneShot(ToneClip(1));
        world.Frame(0.5);
        const bool fine = !Audio::Instance().hasDevice() && s.isPlaying() && !TakeLogLines().empty();
        std::exit(fine ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace fl::testing
