/*
 * Checks the engine's own account of playing sounds, with no device open. Calls on a source change
 * its state at once, and each world frame then moves the playing sounds on by real time multiplied
 * by pitch. Clips of sources and one-shots share a limited pool of voices, and the BusyPool tests
 * shrink it to three to see who gives way. The last test drives a source by name through
 * reflection.
 */
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/reflection.h"

namespace fl::testing {
namespace {

using SourceTest = AudioWorld;

struct Pace {
  float pitch;
  float timeScale;
  double expected;  // seconds into the clip after 0.5 s of real time
};

// Five frames of 0.1 s give 0.5 s. At pitch 2 that is 1.0 s into the clip even with the time scale
// at 0, and at pitch 0.5 it is 0.25 s even with the scale at 60.
TEST_F(SourceTest, PositionFollowsRealTimeTimesPitchWhateverTheTimeScale) {
  for (const Pace& p : {Pace{1, 1, 0.5}, Pace{2, 0, 1.0}, Pace{0.5f, 60, 0.25}, Pace{0, 1, 0}}) {
    AudioSource& s = Source("s", ToneClip(10));
    s.SetPitch(p.pitch);
    world.time().timeScale = p.timeScale;
    s.Play();
    Frames(5, 0.1);
    EXPECT_NEAR(s.playbackTime(), p.expected, 1e-5) << "pitch " << p.pitch << ", time scale " << p.timeScale;
    // Removes this case's source so it does not play on through the next one.
    world.DestroyImmediate(s.object());
  }
}

// Starts its source in the middle of the second frame, from within Update.
struct PlaysInUpdate : Component {
  AudioSource* source = nullptr;
  void Update() override {
    if (time().frameCount == 2) source->Play();
  }
};

// The second frame starts the sound but must not count its own 0.25 s, so the position is still 0.
// The third frame is the first to move it.
TEST_F(SourceTest, ASoundStartedDuringAFrameMovesFromTheNextFrame) {
  AudioSource& s = Source("s", ToneClip(10));
  world.CreateObject("starter").AddComponent<PlaysInUpdate>([&](PlaysInUpdate& p) { p.source = &s; });
  Frames(2, 0.25);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.playbackTime(), 0);
  Frames(1, 0.25);
  EXPECT_FLOAT_EQ(s.playbackTime(), 0.25f);
}

TEST_F(SourceTest, AClipEndsUnlessItLoops) {
  AudioSource& once = Source("once", ToneClip(1));
  AudioSource& looped = Source("looped", ToneClip(1));
  looped.SetLoop(true);
  once.Play();
  looped.Play();
  // Three frames of 0.4 s make 1.2 s against clips of 1 s: the plain one has ended and rewound,
  // the looped one has wrapped round to 0.2 s.
  Frames(3, 0.4);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_FLOAT_EQ(once.playbackTime(), 0);
  EXPECT_TRUE(looped.isPlaying());
  EXPECT_NEAR(looped.playbackTime(), 0.2, 1e-5);
}

TEST_F(SourceTest, SeekingPausingAndRestarting) {
  AudioSource& s = Source("s", ToneClip(10));
  s.SetPlaybackTime(3);
  s.Play();  // a stopped source starts where it was set
  Frames(1, 0.5);
  EXPECT_FLOAT_EQ(s.playbackTime(), 3.5f);

  s.Pause();
  Frames(2, 0.5);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.playbackTime(), 3.5f);
  s.UnPause();
  Frames(1, 0.5);
  EXPECT_FLOAT_EQ(s.playbackTime(), 4);

  s.SetPlaybackTime(7);  // while playing: jumps
  Frames(1, 0.5);
  EXPECT_FLOAT_EQ(s.playbackTime(), 7.5f);

  s.Play();  // already playing: from the top
  EXPECT_FLOAT_EQ(s.playbackTime(), 0);

  // A place beyond the end is pulled back to the clip's length, 10 s.
  s.SetPlaybackTime(99);
  EXPECT_FLOAT_EQ(s.playbackTime(), 10);
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.playbackTime(), 0);
}

TEST_F(SourceTest, ANewClipStopsAndRewinds) {
  AudioSource& s = Source("s", ToneClip(10));
  s.Play();
  Frames(1, 1);
  s.SetClip(ToneClip(10));
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.playbackTime(), 0);
}

TEST_F(SourceTest, OneShotsOverlapAndFollowTheSourcesCurrentPitchAndVolume) {
  AudioSource& s = Source("s");
  AudioClip* clip = ToneClip(1);
  s.SetVolume(0.5f);
  s.PlayOneShot(clip, 2);
  s.PlayOneShot(clip, 0.5f);
  ASSERT_EQ(s.oneShots().size(), 2u);
  EXPECT_TRUE(s.isPlaying());
  // The gain is the source's volume times the shot's own scale: 0.5 * 2 = 1.0 here and 0.5 * 0.5 =
  // 0.25 for the other. The scale may be above 1.
  EXPECT_FLOAT_EQ(s.Gain(s.oneShots()[0]), 1.0f);
  EXPECT_FLOAT_EQ(s.Gain(s.oneShots()[1]), 0.25f);

  // At pitch 2.5 a frame of 0.2 s covers 0.5 s of sound, so the 1 s shots are halfway after one
  // frame and finished and removed after two.
  s.SetPitch(2.5f);  // a later pitch change reaches the shots in flight
  Frames(1, 0.2);
  EXPECT_FLOAT_EQ(static_cast<float>(s.oneShots()[0].position), 0.5f);
  Frames(1, 0.2);
  EXPECT_TRUE(s.oneShots().empty());
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(SourceTest, StoppingOrSwitchingOffEndsEverything) {
  AudioSource& s = Source("s", ToneClip(10));
  s.Play();
  s.PlayOneShot(ToneClip(10));
  s.Stop();
  EXPECT_TRUE(s.oneShots().empty());
  EXPECT_FALSE(s.isPlaying());

  s.Play();
  s.PlayOneShot(ToneClip(10));
  // Deactivating the object ends the clip and the shots at once, without waiting for a frame.
  s.object().SetActive(false);
  EXPECT_FALSE(s.isPlaying());
  s.Play();  // an inactive source stays silent
  s.PlayOneShot(ToneClip(10));
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(SourceTest, PlayOnAwakeStartsTheClipOnActivation) {
  AudioClip* clip = ToneClip(10);
  // Built by hand because the fixture's Source() turns play on awake off. The callback sets the
  // clip in time for activation to find it, and no frame is needed for it to play.
  AudioSource& s = world.CreateObject("music").AddComponent<AudioSource>([&](AudioSource& a) { a.SetClip(clip); });
  EXPECT_TRUE(s.isPlaying());
}

// One number given to both setters and what each keeps of it: 1.5 becomes volume 1 but stays pitch
// 1.5, and 7 becomes 1 and 3.
struct Kept {
  float set;
  float volume;  // kept within 0..1
  float pitch;   // kept within 0..3
};

TEST_F(SourceTest, VolumeAndPitchStayInTheirRanges) {
  AudioSource& s = Source("s");
  for (const Kept& k : {Kept{0.3f, 0.3f, 0.3f}, Kept{1.5f, 1, 1.5f}, Kept{7, 1, 3}, Kept{-2, 0, 0}}) {
    s.SetVolume(k.set);
    s.SetPitch(k.set);
    EXPECT_FLOAT_EQ(s.volume(), k.volume) << k.set;
    EXPECT_FLOAT_EQ(s.pitch(), k.pitch) << k.set;
  }
  s.SetVolume(0.4f);
  // NaN fails every ordered comparison, so a plain range check could let it through. The setter
  // must ignore it and keep 0.4.
  s.SetVolume(std::nanf(""));
  EXPECT_FLOAT_EQ(s.volume(), 0.4f);
}

TEST_F(SourceTest, MasterVolumeStaysWithinZeroToOneAndAHalf) {
  Audio& audio = Audio::Instance();
  const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {1.5f, 1.5f}, {2.0f, 1.5f}, {-1.0f, 0.0f}};
  for (const auto& [set, kept] : cases) {
    audio.SetMasterVolume(set);
    EXPECT_FLOAT_EQ(audio.masterVolume(), kept) << set;
  }
}

// The busy pool: three voices.
class BusyPool : public AudioWorld {
 protected:
  void SetUp() override {
    AudioWorld::SetUp();
    // Must follow the base SetUp, which puts the limit back to the default.
    Audio::Instance().SetVoiceLimit(3);
  }
  // Lists the volume scales of the shots still held, in order, which shows which ones survived.
  std::vector<float> Scales(const AudioSource& s) const {
    std::vector<float> out;
    for (const auto& shot : s.oneShots()) out.push_back(shot.volumeScale);
    return out;
  }
};

TEST_F(BusyPool, AFullPoolDropsTheQuietestOneShotOrTheNewcomer) {
  AudioSource& s = Source("s");
  AudioClip* clip = ToneClip(5);
  s.PlayOneShot(clip, 0.5f);
  s.PlayOneShot(clip, 0.2f);
  s.PlayOneShot(clip, 0.8f);
  s.PlayOneShot(clip, 1.0f);  // the 0.2 goes
  EXPECT_EQ(Scales(s), (std::vector<float>{0.5f, 0.8f, 1.0f}));
  s.PlayOneShot(clip, 0.1f);  // quieter than all: the newcomer goes
  EXPECT_EQ(Scales(s), (std::vector<float>{0.5f, 0.8f, 1.0f}));
  // The new shot ties with the quietest one held, 0.5. The older goes and the newcomer joins at
  // the end, so the order becomes 0.8, 1.0, 0.5.
  s.PlayOneShot(clip, 0.5f);  // as quiet as the quietest: the older one goes
  EXPECT_EQ(Scales(s), (std::vector<float>{0.8f, 1.0f, 0.5f}));
}

TEST_F(BusyPool, ClipsOfSourcesTakePrecedenceOverOneShots) {
  AudioSource& shots = Source("shots");
  AudioClip* clip = ToneClip(5);
  for (int i = 0; i < 3; ++i) shots.PlayOneShot(clip, 1.0f + static_cast<float>(i));
  AudioSource& music = Source("music", ToneClip(5));
  // The shots have scales 1, 2 and 3, so the one at 1 makes room. The two further clips below take
  // the voices of the others.
  music.Play();  // takes the voice of the quietest shot
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(Scales(shots), (std::vector<float>{2.0f, 3.0f}));

  AudioSource& more = Source("more", ToneClip(5));
  AudioSource& most = Source("most", ToneClip(5));
  more.Play();
  most.Play();
  EXPECT_TRUE(shots.oneShots().empty());
  // Even a scale of 5 does not help: a one-shot cannot push out a source's clip, so it is dropped.
  shots.PlayOneShot(clip, 5);  // every voice holds a clip
  EXPECT_TRUE(shots.oneShots().empty());
  EXPECT_TRUE(most.isPlaying());
}

// Setters and operations return an error text, and an empty one means success. An unknown clip
// name and a write to isPlaying must both give an error, and the refused write leaves the sound
// playing.
TEST_F(SourceTest, FieldsAndOperationsByName) {
  AudioClip* clip = ToneClip(10);
  AudioSource& s = Source("s");
  const ClassInfo* info = FindClass("AudioSource");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->FindField("clip")->set(s, clip->name()), "");
  EXPECT_EQ(s.clip(), clip);
  EXPECT_EQ(info->FindField("volume")->set(s, 0.25), "");
  EXPECT_FLOAT_EQ(s.volume(), 0.25f);
  EXPECT_NE(info->FindField("clip")->set(s, "no such sound"), "");
  EXPECT_EQ(CallOperation(s, "Play", nullptr), "");
  EXPECT_EQ(info->FindField("isPlaying")->get(s), Value(true));
  EXPECT_NE(info->FindField("isPlaying")->set(s, false), "");
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(info->FindField("time")->set(s, 2.5), "");
  EXPECT_EQ(info->FindField("time")->get(s), Value(2.5));
  EXPECT_EQ(CallOperation(s, "Stop", nullptr), "");
  EXPECT_FALSE(s.isPlaying());
}

}  // namespace
}  // namespace fl::testing
