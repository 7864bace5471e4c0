// Every short clip: the same bytes from a fresh start, audible, short, unclipped, free of DC.
#include <gtest/gtest.h>

#include <set>

#include "content/asset_checks.h"

namespace fl::assets {
namespace {

using testing::HashOf;
using testing::Measure;

std::vector<std::string> ShortSounds() {
  std::vector<std::string> names;
  for (const std::string& n : SoundNames()) {
    if (!Info(n)->streamed) names.push_back(n);
  }
  return names;
}

class ShortSound : public ::testing::TestWithParam<std::string> {};

TEST_P(ShortSound, IsTheSameFromAFreshStart) {
  const uint64_t first = HashOf(*Sound(GetParam()));
  ClearCache();
  EXPECT_EQ(HashOf(*Sound(GetParam())), first);
}

TEST_P(ShortSound, IsAudibleShortAndClean) {
  const SoundData& s = *Sound(GetParam());
  const auto level = Measure(s.samples);
  EXPECT_EQ(s.channels, 1);
  EXPECT_EQ(s.sampleRate, 44100);
  // The guitar tune is a few seconds by design; every other effect stays short.
  const float longest = GetParam() == "GuitarTune" ? 8.0f : 1.5f;
  EXPECT_GE(s.Seconds(), 0.05f);
  EXPECT_LE(s.Seconds(), longest);
  EXPECT_GT(level.rms, 0.02) << "too quiet";
  EXPECT_NEAR(level.peak, 0.891, 0.02) << "peaks are normalised to -1 dBFS";
  EXPECT_EQ(level.clipped, 0u);
  EXPECT_LT(std::abs(level.mean), 0.005) << "DC offset";
}

TEST_P(ShortSound, StartsAndEndsQuietlyUnlessItLoops) {
  const SoundData& s = *Sound(GetParam());
  const auto info = Info(GetParam());
  const int16_t first = s.samples.front(), last = s.samples.back();
  if (info->loopable) {
    // The end runs into the start: the jump across the seam is no bigger than a normal step.
    int biggestStep = 0;
    for (size_t i = 1; i < s.samples.size(); ++i)
      biggestStep = std::max(biggestStep, std::abs(s.samples[i] - s.samples[i - 1]));
    EXPECT_LE(std::abs(first - last), biggestStep);
  } else {
    EXPECT_LT(std::abs(first), 200);
    EXPECT_LT(std::abs(last), 200);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryClip, ShortSound, ::testing::ValuesIn(ShortSounds()),
                         [](const auto& p) { return p.param; });

TEST(ShortSounds, AreAllDifferent) {
  std::set<uint64_t> seen;
  for (const std::string& n : ShortSounds()) EXPECT_TRUE(seen.insert(HashOf(*Sound(n))).second) << n;
}

TEST(ShortSounds, RenderSoundCopiesTheClip) {
  const SoundData& s = *Sound("ButtonClick");
  std::vector<int16_t> part(100);
  ASSERT_TRUE(RenderSound("ButtonClick", 50, part.size(), part.data()));
  EXPECT_TRUE(std::equal(part.begin(), part.end(), s.samples.begin() + 50));
  EXPECT_EQ(SoundLength("ButtonClick"), s.samples.size());
  EXPECT_FALSE(RenderSound("ButtonClick", s.samples.size() - 10, 11, part.data()));
}

}  // namespace
}  // namespace fl::assets
