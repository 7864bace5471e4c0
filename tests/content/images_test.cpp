// Every sprite and texture: the same bytes from a fresh start, really drawn, all different, and
// the size its recipe states (known without drawing) is the size it is drawn at; textures tile.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string_view>

#include "content/asset_checks.h"

namespace fl::assets {
namespace {

using testing::HashOf;

// Pixel counts from Survey. Half-transparent pixels fall in neither opaque nor clear, so the two
// need not add up to the whole image.
struct Coverage {
  size_t opaque = 0, clear = 0, colours = 0;
};

Coverage Survey(const ImageData& img) {
  Coverage c;
  std::set<uint32_t> colours;
  for (size_t i = 0; i < img.rgba.size(); i += 4) {
    if (img.rgba[i + 3] == 255) ++c.opaque;
    if (img.rgba[i + 3] == 0) ++c.clear;
    // Fully clear pixels are skipped because their colour cannot be seen. The set stops at 64
    // entries, so colours means "at least this many" once it reaches 64; the tests only ask for
    // more than 3.
    if (img.rgba[i + 3] > 0 && colours.size() < 64) {
      colours.insert(img.rgba[i] << 16 | img.rgba[i + 1] << 8 | img.rgba[i + 2]);
    }
  }
  c.colours = colours.size();
  return c;
}

class SpriteImage : public ::testing::TestWithParam<std::string> {};

TEST_P(SpriteImage, IsTheSameFromAFreshStart) {
  // Keeps the hash and not the pointer, since a cached image's address is only good until
  // ClearCache. Clearing forces the second lookup to draw again.
  const uint64_t first = HashOf(*Sprite(GetParam()));
  ClearCache();
  EXPECT_EQ(HashOf(*Sprite(GetParam())), first);
}

TEST_P(SpriteImage, IsADrawingNotABlank) {
  const ImageData& img = *Sprite(GetParam());
  ASSERT_GE(img.width, 32);
  ASSERT_GE(img.height, 32);
  // Stops the test before Survey, which reads four bytes at a time and needs whole pixels.
  ASSERT_EQ(img.rgba.size(), static_cast<size_t>(img.width) * img.height * 4);
  const Coverage c = Survey(img);
  const size_t pixels = static_cast<size_t>(img.width) * img.height;
  // At 64 x 64 there are 4096 pixels, so more than 81 must be fully opaque.
  EXPECT_GT(c.opaque, pixels / 50) << "some of it is solid";
  EXPECT_GT(c.colours, 3u) << "not one flat colour";
}

// Layout takes the stated size and never sees the pixels: one that differs would misplace it.
::testing::AssertionResult StatesItsDrawnSize(std::optional<ImageSize> (*sizeOf)(std::string_view),
                                              const ImageData* (*draw)(std::string_view), const std::string& name) {
  // With the image still cached, the later draw would not move the counter and the check for one
  // new drawing would fail.
  ClearCache();
  const size_t drawnBefore = ImagesGenerated();
  const std::optional<ImageSize> stated = sizeOf(name);
  if (!stated) return ::testing::AssertionFailure() << "no size";
  // A counter that moved means the size was found by drawing the image, which is the cost the
  // stated size is there to avoid.
  if (ImagesGenerated() != drawnBefore) return ::testing::AssertionFailure() << "its recipe states no size";
  const ImageData& img = *draw(name);
  if (ImagesGenerated() != drawnBefore + 1) return ::testing::AssertionFailure() << "drawing it was not counted";
  if (stated->width != img.width || stated->height != img.height) {
    return ::testing::AssertionFailure() << "stated " << stated->width << " x " << stated->height << ", drawn "
                                         << img.width << " x " << img.height;
  }
  return ::testing::AssertionSuccess();
}

TEST_P(SpriteImage, IsDrawnAtTheSizeItsRecipeStates) {
  EXPECT_TRUE(StatesItsDrawnSize(SpriteSize, Sprite, GetParam()));
}

// The asset's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(EverySprite, SpriteImage, ::testing::ValuesIn(SpriteNames()),
                         [](const auto& p) { return p.param; });

class TextureImage : public ::testing::TestWithParam<std::string> {};

TEST_P(TextureImage, IsTheSameFromAFreshStart) {
  const uint64_t first = HashOf(*Texture(GetParam()));
  ClearCache();
  EXPECT_EQ(HashOf(*Texture(GetParam())), first);
}

TEST_P(TextureImage, IsOpaqueSquareAndVaried) {
  const ImageData& img = *Texture(GetParam());
  EXPECT_EQ(img.width, img.height);
  EXPECT_TRUE(img.width == 256 || img.width == 512);
  const Coverage c = Survey(img);
  // Every pixel must have full alpha: 65536 of them at 256 x 256.
  EXPECT_EQ(c.opaque, static_cast<size_t>(img.width) * img.height);
  EXPECT_GT(c.colours, 3u);
}

// Across the wrap, neighbouring columns (and rows) differ no more than neighbours inside do.
TEST_P(TextureImage, Tiles) {
  const ImageData& img = *Texture(GetParam());
  double inside = 0, insideRows = 0;
  for (int i = 1; i < img.width; ++i) inside += testing::ColumnDifference(img, i - 1, i);
  for (int i = 1; i < img.height; ++i) insideRows += testing::RowDifference(img, i - 1, i);
  // A width of 256 has 255 neighbouring pairs, hence the divisor one below the size.
  inside /= img.width - 1;
  insideRows /= img.height - 1;
  // With an inside average of 1.5 the limit is 6.5. The added 2 leaves room for nearly flat
  // textures, whose average is close to 0.
  EXPECT_LE(testing::ColumnDifference(img, img.width - 1, 0), 3 * inside + 2);
  EXPECT_LE(testing::RowDifference(img, img.height - 1, 0), 3 * insideRows + 2);
}

TEST_P(TextureImage, IsDrawnAtTheSizeItsRecipeStates) {
  EXPECT_TRUE(StatesItsDrawnSize(TextureSize, Texture, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EveryTexture, TextureImage, ::testing::ValuesIn(TextureNames()),
                         [](const auto& p) { return p.param; });

TEST(Images, AreAllDifferent) {
  // Sprites and textures share the set, so a texture with the same pixels and size as a sprite is
  // caught too.
  std::set<uint64_t> seen;
  for (const std::string& n : SpriteNames()) EXPECT_TRUE(seen.insert(HashOf(*Sprite(n))).second) << n;
  for (const std::string& n : TextureNames()) EXPECT_TRUE(seen.insert(HashOf(*Texture(n))).second) << n;
}

// A texture that did not wrap would show a seam: a tile whose right edge is unrelated to its left.
TEST(Images, TileCheckCatchesASeam) {
  // Works on a copy, so the cached texture stays as it was for other tests.
  ImageData img = *Texture("Wall");
  // Blanks only the red byte of the last column. A drop from 180 to 0 adds 180 / 3 = 60 to the
  // column difference, since the mean runs over three channels.
  for (int y = 0; y < img.height; ++y) img.rgba[(static_cast<size_t>(y) * img.width + img.width - 1) * 4] = 0;
  EXPECT_GT(testing::ColumnDifference(img, img.width - 1, 0), 3 * testing::ColumnDifference(img, 10, 11) + 2);
}

}  // namespace
}  // namespace fl::assets
