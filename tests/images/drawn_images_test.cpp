// Pictures are made only when drawn: the headless game, taken into the game scene, the tool wheel,
// the phone and the bank, makes no sprite or texture pixels, while its sprites still have their
// sizes; the game drawn off-screen makes what it shows and no more. These run in a process of
// their own, headless first: the engine keeps each picture it has made for the rest of the run, so
// anything drawn earlier in the same process would hide what the headless case looks for.
#include <string>

#include "content/assets/assets.h"
#include "platform/render/atlas.h"
#include "platform/render/texture.h"
#include "platform/ui/sprite.h"
#include "support/gl_driver_leaks.h"
#include "support/selector_fixture.h"

namespace fl::test {
namespace {

size_t AllImages() { return assets::SpriteNames().size() + assets::TextureNames().size(); }

class HeadlessImagesTest : public SelectorTest {};

TEST_F(HeadlessImagesTest, NoPixelsAreMadeYetEverySpriteKeepsItsSize) {
  ASSERT_NO_FATAL_FAILURE(HoldBroom());
  OpenPhone();
  Unlock();
  OpenApp("BankIcon");
  ASSERT_EQ(Do("active BankPhone"), "true");
  Do("step 1");
  EXPECT_EQ(assets::ImagesGenerated(), 0u);
  struct Known {
    const char* name;
    int width, height;
  };
  for (const Known& k : {Known{"AppBank", 128, 128}, Known{"DollarBill", 256, 128}, Known{"CardBack", 192, 256}}) {
    const Sprite* sprite = Sprite::FindByName(k.name);
    ASSERT_NE(sprite, nullptr) << k.name;
    EXPECT_EQ(sprite->width(), k.width) << k.name;
    EXPECT_EQ(sprite->height(), k.height) << k.name;
  }
  const Texture* floor = Texture::FindByName("Floor");
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->width(), 256);
  EXPECT_FALSE(floor->loaded());
  EXPECT_EQ(assets::ImagesGenerated(), 0u) << "sizes are known without drawing";
}

class DrawnImagesTest : public GameTest {
 protected:
  DrawnImagesTest() : GameTest(RunMode::Offscreen) { PinGlDriver(); }
};

TEST_F(DrawnImagesTest, WhatIsShownIsMadeAndNothingElse) {
  const size_t before = assets::ImagesGenerated();
  ASSERT_NO_FATAL_FAILURE(EnterGame());
  Do("frames 2");
  const size_t made = assets::ImagesGenerated() - before;
  EXPECT_GT(made, 0u);
  EXPECT_LT(made, AllImages());
  Sprite* hunger = Sprite::FindByName("NeedHunger");
  ASSERT_NE(hunger, nullptr);
  EXPECT_TRUE(hunger->texture().loaded()) << "the needs panel shows it";
  Sprite* cover = Sprite::FindByName("GameCover3");
  ASSERT_NE(cover, nullptr);
  EXPECT_FALSE(cover->texture().loaded()) << "nothing shows it yet";
}

// Every small picture of the game fits the interface's atlas at once, in whatever order screens
// show them: the atlas never has to start over (and make its pictures again) however long one plays.
TEST_F(DrawnImagesTest, EverySmallPictureOfTheGameFitsTheAtlasAtOnce) {
  Do("frames 1");  // the atlas is made in this run's GL context
  Atlas& atlas = Atlas::Get();
  const uint64_t epoch = atlas.epoch();
  int placed = 0;
  // In the order of their names, which mixes sizes as screens do.
  for (const std::string& name : assets::SpriteNames()) {
    Sprite* sprite = Sprite::FindByName(name);
    ASSERT_NE(sprite, nullptr) << name;
    if (!sprite->InAtlas()) continue;
    Vec2 topLeft, bottomRight;
    EXPECT_TRUE(sprite->AtlasTexels(topLeft, bottomRight)) << name;
    EXPECT_FALSE(sprite->texture().holdsPixels()) << name << ": the atlas holds its picture";
    ++placed;
  }
  EXPECT_GT(placed, 100);
  EXPECT_EQ(atlas.epoch(), epoch) << "the atlas did not start over";
}

}  // namespace
}  // namespace fl::test
