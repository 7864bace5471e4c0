// Songs and stream music: streamed in any order with the same bytes as a whole render, of the
// right length, loud enough without clipping, ending softly or looping without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

#include "content/asset_checks.h"

namespace fl::assets {
namespace {

using testing::HashOf;
using testing::Measure;

std::vector<std::string> LongSounds() {
  std::vector<std::string> names;
  for (const std::string& n : SoundNames()) {
    if (Info(n)->streamed) names.push_back(n);
  }
  return names;
}

// Seconds each song may last: the first six are short pieces, the later ones two and a half to
// four minutes.
struct SongLength {
  std::string_view name;
  float shortest, longest;
};
constexpr SongLength kSongLengths[] = {
    {"Song1", 60, 120},  {"Song2", 60, 120},   {"Song3", 60, 120},   {"Song4", 60, 120},
    {"Song5", 60, 120},  {"Song6", 60, 120},   {"Song7", 150, 240},  {"Song8", 150, 240},
    {"Song9", 150, 240}, {"Song10", 150, 240}, {"Song11", 150, 240}, {"Song12", 150, 240},
};

SongLength LengthOf(std::string_view song) {
  for (const SongLength& s : kSongLengths) {
    if (s.name == song) return s;
  }
  ADD_FAILURE() << song << " has no length in the table";
  return {song, 0, 0};
}

class LongSound : public ::testing::TestWithParam<std::string> {};

TEST_P(LongSound, StreamsTheSameBytesAsAWholeRender) {
  const std::string& name = GetParam();
  const std::vector<int16_t> chunked = testing::RenderInChunks(name, 4093);  // not a block multiple
  ClearCache();
  const SoundData& whole = *Sound(name);
  ASSERT_EQ(whole.samples.size(), SoundLength(name));
  EXPECT_EQ(chunked, whole.samples);
}

TEST_P(LongSound, RendersRangesInAnyOrder) {
  const std::string& name = GetParam();
  const SoundData& whole = *Sound(name);
  const size_t length = whole.samples.size();
  // Backwards, straddling block edges, and the very end.
  for (const size_t start : {length - 777, length / 2 - 10000, size_t{16380}, size_t{0}}) {
    std::vector<int16_t> part(std::min<size_t>(20000, length - start));
    ASSERT_TRUE(RenderSound(name, start, part.size(), part.data()));
    EXPECT_TRUE(std::equal(part.begin(), part.end(), whole.samples.begin() + static_cast<long>(start))) << start;
  }
  int16_t dummy[2];
  EXPECT_FALSE(RenderSound(name, length - 1, 2, dummy));
  EXPECT_TRUE(RenderSound(name, length, 0, dummy));
}

TEST_P(LongSound, IsLoudEnoughAndNeverClips) {
  const SoundData& s = *Sound(GetParam());
  const auto level = Measure(s.samples);
  EXPECT_EQ(level.clipped, 0u);
  EXPECT_LE(level.peak, 0.9);
  EXPECT_GE(level.peak, 0.6);
  EXPECT_GT(level.rms, 0.05);
  EXPECT_LT(std::abs(level.mean), 0.005) << "DC offset";
}

TEST_P(LongSound, HasItsLengthAndEnds) {
  const std::string& name = GetParam();
  const SoundData& s = *Sound(name);
  const auto info = Info(name);
  const float seconds = s.Seconds();
  const size_t rate = static_cast<size_t>(s.sampleRate);
  if (name.rfind("Song", 0) == 0) {
    EXPECT_FALSE(info->loopable);
    const SongLength bounds = LengthOf(name);
    EXPECT_GE(seconds, bounds.shortest);
    EXPECT_LE(seconds, bounds.longest);
    // Fades in from silence and out to silence.
    EXPECT_LT(Measure(s.samples.data(), rate / 100).peak, 0.05);
    EXPECT_LT(Measure(s.samples.data() + s.samples.size() - rate / 2, rate / 2).peak, 0.02);
  } else {
    EXPECT_TRUE(info->loopable);
    EXPECT_GE(seconds, 20.0f);
    EXPECT_LE(seconds, 40.0f);
    // Loops: the seam is no bigger a step than the music takes anyway.
    int biggestStep = 0;
    for (size_t i = 1; i < s.samples.size(); ++i)
      biggestStep = std::max(biggestStep, std::abs(s.samples[i] - s.samples[i - 1]));
    EXPECT_LE(std::abs(s.samples.front() - s.samples.back()), biggestStep);
    // ... and the music carries on across it.
    EXPECT_GT(Measure(s.samples.data(), rate / 4).rms, 0.02);
    EXPECT_GT(Measure(s.samples.data() + s.samples.size() - rate / 4, rate / 4).rms, 0.02);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryClip, LongSound, ::testing::ValuesIn(LongSounds()),
                         [](const auto& p) { return p.param; });

TEST(LongSounds, AreAllDifferentAndEachSongHasALength) {
  std::set<uint64_t> seen;
  for (const std::string& n : LongSounds()) EXPECT_TRUE(seen.insert(HashOf(*Sound(n))).second) << n;
  for (const SongEntry& song : kSongs) {
    EXPECT_TRUE(Info(song.sound).has_value()) << song.sound;
    EXPECT_GT(LengthOf(song.sound).longest, 0.0f);
  }
  for (const std::string_view loop : kStreamMusic) EXPECT_TRUE(Info(loop).has_value()) << loop;
}

TEST(LongSounds, LengthIsKnownWithoutRendering) {
  ClearCache();
  const size_t length = SoundLength("Song1");
  EXPECT_GT(length, 0u);
  EXPECT_EQ(length, Sound("Song1")->samples.size());
}

}  // namespace
}  // namespace fl::assets
