// A picture the game draws lives on the GPU alone: once uploaded (into the interface's atlas or a
// texture of its own) it lets go of its pixels, makes them again from its source when a new GL
// context needs them, and draws the same. The atlas has its one size from the first frame, so
// placing many sprites never grows it.
#include <map>
#include <optional>
#include <string>

#include "platform/render/atlas.h"
#include "platform/render/render_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

namespace fl::test {
namespace {

// Red on the left half, green on the right.
ImageData Halves(int w, int h) {
  ImageData picture{w, h, {}};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool left = x < w / 2;
      picture.rgba.insert(picture.rgba.end(), {uint8_t(left ? 255 : 0), uint8_t(left ? 0 : 255), 0, 255});
    }
  }
  return picture;
}

class PictureMemoryTest : public CanvasRenderTest {
 protected:
  void SetUp() override {
    CanvasRenderTest::SetUp();
    if (IsSkipped()) return;
    Sprite::SetProvider(
        [this](std::string_view name) -> std::optional<ImageData> {
          const auto it = sizes_.find(std::string(name));
          if (it == sizes_.end()) return std::nullopt;
          ++made_[it->first];
          return Halves(it->second.width, it->second.height);
        },
        [this](std::string_view name) -> std::optional<ImageSize> {
          const auto it = sizes_.find(std::string(name));
          return it == sizes_.end() ? std::nullopt : std::optional<ImageSize>(it->second);
        });
  }
  void TearDown() override {
    Sprite::SetProvider(nullptr);
    CanvasRenderTest::TearDown();
  }

  // The sprite over the middle of the screen, most of its width.
  Sprite* Show(const std::string& name, ImageSize size) {
    sizes_[name] = size;
    Sprite* sprite = Sprite::FindByName(name);
    if (!sprite) return nullptr;
    Panel(*canvas, name.c_str(), {960, 540}, {1200, 600}, {1, 1, 1, 1}).GetComponent<Image>()->sprite = sprite;
    return sprite;
  }
  void ExpectHalves(const std::string& when) {
    const Rgb left = Pixel(120, 90), right = Pixel(200, 90);
    EXPECT_GT(left.r, 240) << when;
    EXPECT_LT(left.g, 15) << when;
    EXPECT_GT(right.g, 240) << when;
    EXPECT_LT(right.r, 15) << when;
  }
  // A display opened anew: a new GL context, in which nothing is uploaded yet.
  void Reopen() {
    UninstallRenderer(world);
    display.Close();
    DisplayOptions options;
    options.width = 320;
    options.height = 180;
    options.offscreen = true;
    options.quality = 1;
    ASSERT_EQ(display.Open(options), "");
    InstallRenderer(world, display);
  }

  std::map<std::string, ImageSize> sizes_;
  std::map<std::string, int> made_;
};

TEST_F(PictureMemoryTest, ADrawnPictureLetsGoOfItsPixelsAndMakesThemAgainForANewContext) {
  struct Case {
    const char* name;
    ImageSize size;
  };
  // One small enough for the atlas, one that draws from a texture of its own.
  for (const Case& c : {Case{"MemorySmallFlag", {16, 8}}, Case{"MemoryWideFlag", {600, 40}}}) {
    SCOPED_TRACE(c.name);
    Sprite* sprite = Show(c.name, c.size);
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->texture().loaded()) << "laid out from its size alone";
    Draw();
    ExpectHalves("first drawn");
    EXPECT_TRUE(sprite->texture().loaded());
    EXPECT_FALSE(sprite->texture().holdsPixels()) << "the GPU holds the picture now";
    EXPECT_TRUE(sprite->usable());
    Draw();
    ExpectHalves("drawn again");
    EXPECT_EQ(made_[c.name], 1) << "drawing on makes nothing again";

    ASSERT_NO_FATAL_FAILURE(Reopen());
    Draw();
    ExpectHalves("in a new context");
    EXPECT_EQ(made_[c.name], 2) << "the new context's upload made the pixels again";
    EXPECT_FALSE(sprite->texture().holdsPixels());
    EXPECT_EQ(sprite->texture().image().rgba, Halves(c.size.width, c.size.height).rgba)
        << "asked for, the pixels are made once more, the same";
    world.Destroy(*world.Find(c.name));
  }
}

TEST_F(PictureMemoryTest, ARegisteredPictureKeepsItsPixels) {
  Sprite* sprite = Sprite::Register("MemoryRegisteredFlag", Halves(16, 8));
  Panel(*canvas, "Flag", {960, 540}, {1200, 600}, {1, 1, 1, 1}).GetComponent<Image>()->sprite = sprite;
  Draw();
  ExpectHalves("drawn");
  EXPECT_TRUE(sprite->texture().holdsPixels()) << "nothing could make them again";
}

TEST_F(PictureMemoryTest, TheAtlasHasItsOneSizeFromTheFirstFrame) {
  Show("MemoryFirstFlag", {16, 8});
  Draw();
  Atlas& atlas = Atlas::Get();
  const int size = atlas.size();
  const uint64_t layout = atlas.layoutStamp(), epoch = atlas.epoch();
  EXPECT_GE(size, 1024);
  EXPECT_LE(size, Atlas::kSize);
  // More than a quarter of it in sprites of the game's sizes, drawn small along the bottom.
  const int count = size * size / 4 / (130 * 130) + 8;
  for (int i = 0; i < count; ++i) {
    const std::string name = "MemoryTile" + std::to_string(i);
    sizes_[name] = {128, 128};
    Panel(*canvas, name.c_str(), {20.0f + static_cast<float>(i % 40) * 40, 30}, {30, 30}, {1, 1, 1, 1})
        .GetComponent<Image>()
        ->sprite = Sprite::FindByName(name);
  }
  Draw();
  EXPECT_EQ(atlas.size(), size) << "it did not grow";
  EXPECT_EQ(atlas.layoutStamp(), layout) << "nothing placed before moved";
  EXPECT_EQ(atlas.epoch(), epoch) << "it did not start over";
  ExpectHalves("the first sprite still draws");
}

}  // namespace
}  // namespace fl::test
