/*
 * Checks how clips are registered, found by name and read, both from samples in memory and from a
 * renderer called on demand. Registered clips stay for the whole run, so names must not clash
 * between tests or repeated passes. Data can also come from a provider that is asked when a name
 * is not yet known.
 */
#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace fl {
namespace {

TEST(AudioClipTest, InvalidDataRegistersNothing) {
  SetLogEcho(false);
  // Refused in turn: a rate of zero, five channels, and three values that cannot fill whole stereo
  // frames.
  EXPECT_EQ(AudioClip::Register("no rate", AudioClipData::Own(0, 1, {1, 2})), nullptr);
  EXPECT_EQ(AudioClip::Register("five channels", AudioClipData::Own(44100, 5, {1, 2, 3, 4, 5})), nullptr);
  EXPECT_EQ(AudioClip::Register("half a frame", AudioClipData::Own(44100, 2, {1, 2, 3})), nullptr);
  EXPECT_EQ(AudioClip::FindByName("no rate"), nullptr);
}

TEST(AudioClipTest, AClipKnowsItsLengthAndReadsSilencePastItsEnd) {
  // Eight values in two channels are 4 frames, which at 4 frames a second last 1 s.
  AudioClip* clip = AudioClip::Register("stereo four", AudioClipData::Own(4, 2, {1, -1, 2, -2, 3, -3, 4, -4}));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), 4u);
  EXPECT_FLOAT_EQ(clip->length(), 1.0f);
  // Room for 3 stereo frames, filled with 99 so that the zeros past the end must have been written
  // by Read.
  std::vector<int16_t> out(6, 99);
  EXPECT_TRUE(clip->Read(2, 3, out.data()));
  EXPECT_EQ(out, (std::vector<int16_t>{3, -3, 4, -4, 0, 0}));
  // The first registration of a name stays.
  EXPECT_EQ(AudioClip::Register("stereo four", AudioClipData::Own(8, 1, {7})), clip);
}

TEST(AudioClipTest, TheProviderIsAskedOnceAndStreamedClipsRenderOnlyWhatExists) {
  static int run = 0;  // the registry lasts the whole run; every pass asks for a new song
  const std::string name = "song" + std::to_string(++run);
  int asked = 0;
  // Shared: the clip and its renderer outlive this test.
  auto rendered = std::make_shared<std::vector<std::pair<size_t, size_t>>>();
  AudioClip::SetProvider([&](std::string_view wanted) -> std::optional<AudioClipData> {
    ++asked;
    if (wanted != name) return std::nullopt;
    return AudioClipData::Streamed(100, 1, 250, [rendered](size_t start, size_t count, int16_t* out) {
      rendered->emplace_back(start, count);
      for (size_t i = 0; i < count; ++i) out[i] = static_cast<int16_t>(start + i);
      return true;
    });
  });
  AudioClip* song = AudioClip::FindByName(name);
  ASSERT_NE(song, nullptr);
  EXPECT_EQ(AudioClip::FindByName(name), song);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(AudioClip::FindByName("nothing"), nullptr);
  EXPECT_TRUE(song->streamed());
  EXPECT_FLOAT_EQ(song->length(), 2.5f);

  std::vector<int16_t> out(100, 99);
  // Frames 200 to 299 are wanted but the song has 250, so the renderer is asked for 50 from 200
  // on. The last real value is 200 + 49 = 249, and silence follows.
  EXPECT_TRUE(song->Read(200, 100, out.data()));
  EXPECT_EQ(*rendered, (std::vector<std::pair<size_t, size_t>>{{200, 50}}));
  EXPECT_EQ(out[49], 249);
  EXPECT_EQ(out[50], 0);
  // The provider holds references to this test's locals, so it must be removed before they go out
  // of scope.
  AudioClip::SetProvider(nullptr);
}

}  // namespace
}  // namespace fl
