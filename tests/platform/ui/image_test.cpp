// Images: fills that grow from their origin, pictures kept in proportion, and sprites that come
// from the registry or the game's asset provider, or are missing and draw nothing.
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_fixture.h"

namespace fl::test {
namespace {

// Area of the triangles of an image filling the square [0, 1] x [0, 1].
float FilledArea(Image& image) {
  ImageGeometry g;
  image.Geometry({{0, 0}, {1, 1}}, g);
  float area = 0;
  // Each run of three positions is one triangle. Writing the bound as i + 2 < size keeps an empty
  // list out of the loop, where size() - 2 would wrap round to a huge number.
  for (size_t i = 0; i + 2 < g.positions.size(); i += 3) {
    const Vec2 a = g.positions[i], b = g.positions[i + 1], c = g.positions[i + 2];
    // Half the cross product of two edges, made positive so that winding does not matter. For
    // (0,0), (1,0), (1,1) it is 1 * 0.5 = 0.5, and two such halves fill the square. Overlapping
    // triangles would be counted twice and push the sum above the expected amount.
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

// Tells whether a point lies in at least one triangle of the image's geometry, using the same unit
// square as FilledArea.
bool Covers(Image& image, Vec2 p) {
  ImageGeometry g;
  image.Geometry({{0, 0}, {1, 1}}, g);
  for (size_t i = 0; i + 2 < g.positions.size(); i += 3) {
    const Vec2 a = g.positions[i], b = g.positions[i + 1], c = g.positions[i + 2];
    // The sign tells on which side of the line from p0 to p1 the point q lies; zero means on the
    // line.
    const auto side = [](Vec2 p0, Vec2 p1, Vec2 q) {
      return (p1.x - p0.x) * (q.y - p0.y) - (p1.y - p0.y) * (q.x - p0.x);
    };
    const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    // A point is outside a triangle when its three signs are mixed. Testing for the mix accepts
    // either winding and counts a point on an edge as inside.
    if (!((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0))) return true;
  }
  return false;
}

TEST(ImageFillTest, FillsGrowFromTheirOriginInTheirDirection) {
  struct Case {
    const char* what;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Vec2 inside, outside;
  };
  // Y grows upwards, so vertical origin 0 at 0.3 covers y from 0 to 0.3. A clockwise quarter from
  // the bottom sweeps towards the left and covers the lower left quarter, which holds (0.2, 0.3)
  // but not (0.8, 0.3). The radial cases use a quarter and a half because there the wedge's share
  // of the square equals the amount; at other angles it generally would not.
  const Case cases[] = {
      {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.3f, {0.2f, 0.5f}, {0.4f, 0.5f}},
      {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.3f, {0.8f, 0.5f}, {0.6f, 0.5f}},
      {"vertical from the bottom", FillMethod::Vertical, 0, true, 0.3f, {0.5f, 0.2f}, {0.5f, 0.4f}},
      {"vertical from the top", FillMethod::Vertical, 1, true, 0.3f, {0.5f, 0.8f}, {0.5f, 0.6f}},
      {"radial from the bottom, clockwise", FillMethod::Radial360, 0, true, 0.25f, {0.2f, 0.3f}, {0.8f, 0.3f}},
      {"radial from the bottom, anticlockwise", FillMethod::Radial360, 0, false, 0.25f, {0.8f, 0.3f}, {0.2f, 0.3f}},
      {"radial from the top, clockwise", FillMethod::Radial360, 2, true, 0.25f, {0.8f, 0.7f}, {0.2f, 0.7f}},
      {"radial from the right, clockwise", FillMethod::Radial360, 1, true, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}},
  };
  Image image;
  image.type = ImageType::Filled;
  for (const Case& c : cases) {
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.fillAmount = c.amount;
    // Area and points complete each other: the area shows how much is filled, the two points show
    // on which side.
    EXPECT_NEAR(FilledArea(image), c.amount, 1e-4) << c.what;
    EXPECT_TRUE(Covers(image, c.inside)) << c.what;
    EXPECT_FALSE(Covers(image, c.outside)) << c.what;
  }
  // The image still has the last case's radial fill. Amounts outside 0 to 1 act as the nearest
  // end, so -3 draws nothing and 7 fills the square.
  for (float amount : {0.0f, 1.0f, -3.0f, 7.0f}) {
    image.fillAmount = amount;
    EXPECT_NEAR(FilledArea(image), std::clamp(amount, 0.0f, 1.0f), 1e-4) << amount;
  }
}

ImageData Checker(int w, int h) {
  // Every byte is 255, so the picture is plain opaque white with four bytes a pixel; the tests use
  // only its size.
  ImageData image{w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 255)};
  return image;
}

TEST(ImageFillTest, PreservedAspectFitsThePictureInsideTheRectangle) {
  Image image;
  image.sprite = Sprite::Register("Wide", Checker(40, 20));
  image.preserveAspect = true;
  ImageGeometry g;
  // The picture is twice as wide as it is high, so in a 100 by 100 square it becomes 100 by 50.
  // The 50 left over is split evenly, which puts it between y 25 and 75.
  image.Geometry({{0, 0}, {100, 100}}, g);
  Vec2 lo = g.positions[0], hi = g.positions[0];
  for (const Vec2& p : g.positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  EXPECT_EQ(lo, Vec2(0, 25));
  EXPECT_EQ(hi, Vec2(100, 75));
}

TEST(SpriteTest, NamesComeFromTheRegistryThenTheProviderAskedOnce) {
  int asked = 0;
  const ImageData picture = Checker(2, 2);
  // The provider refers to asked and picture on this test's stack, so it has to be removed before
  // the test returns.
  Sprite::SetProvider([&](std::string_view name) -> const ImageData* {
    ++asked;
    return name == "Burger" ? &picture : nullptr;
  });
  Sprite::Register("Coin", Checker(4, 4));
  EXPECT_EQ(Sprite::FindByName("Coin")->width(), 4);
  Sprite* burger = Sprite::FindByName("Burger");
  ASSERT_NE(burger, nullptr);
  EXPECT_EQ(burger->name(), "Burger");
  // The same pointer comes back, so a provided sprite is kept after its first lookup.
  EXPECT_EQ(Sprite::FindByName("Burger"), burger);
  EXPECT_EQ(Sprite::FindByName("Nothing"), nullptr);
  EXPECT_EQ(Sprite::FindByName("Nothing"), nullptr);
  // Coin was registered and never reached the provider. Burger and Nothing were looked up twice
  // each but cost one question each, so a failed lookup is remembered as well.
  EXPECT_EQ(asked, 2) << "each unknown name is asked for once";
  Sprite::SetProvider(nullptr);
  // A re-registered sprite changes in place, so images showing it follow.
  EXPECT_EQ(Sprite::Register("Coin", Checker(8, 8)), Sprite::FindByName("Coin"));
  EXPECT_EQ(Sprite::FindByName("Coin")->width(), 8);
}

// With a size provider, a sprite lays out from its size alone; its pixels are asked for once, when
// it is first drawn, and when they turn out another size, the pixels win and the log says so.
TEST(SpriteTest, AProvidedSpriteMakesItsPixelsOnlyWhenDrawn) {
  int drawn = 0;
  const ImageData wide = Checker(40, 20), odd = Checker(6, 6);
  // The first function makes the pixels and counts its calls; the second only tells sizes. Both a
  // wrong size and a picture that never comes are set up here.
  Sprite::SetProvider(
      [&](std::string_view name) -> const ImageData* {
        ++drawn;
        if (name == "LazyWide") return &wide;
        return name == "LazyOdd" ? &odd : nullptr;
      },
      [](std::string_view name) -> std::optional<ImageSize> {
        if (name == "LazyWide") return ImageSize{40, 20};
        if (name == "LazyOdd") return ImageSize{8, 8};
        if (name == "LazyGone") return ImageSize{4, 4};
        return std::nullopt;
      });
  Sprite* sprite = Sprite::FindByName("LazyWide");
  ASSERT_NE(sprite, nullptr);
  Image image;
  image.sprite = sprite;
  image.preserveAspect = true;
  ImageGeometry g;
  image.Geometry({{0, 0}, {100, 100}}, g);
  // Each starts at the opposite end of the rectangle, so the first position already replaces it.
  float top = 100, bottom = 0;
  for (const Vec2& p : g.positions) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  EXPECT_EQ(top, 25) << "kept in proportion from its size";
  EXPECT_EQ(bottom, 75);
  EXPECT_EQ(sprite->width(), 40);
  // Asking whether the texture is loaded does not load it, so the count below is still zero.
  EXPECT_FALSE(sprite->texture().loaded());
  EXPECT_EQ(drawn, 0);
  // This call is what fetches the pixels. The later use of the texture adds no second request.
  EXPECT_TRUE(sprite->usable());
  EXPECT_EQ(sprite->texture().image().rgba.size(), wide.rgba.size());
  EXPECT_TRUE(sprite->texture().loaded());
  EXPECT_EQ(drawn, 1);

  Sprite* odd8 = Sprite::FindByName("LazyOdd");
  ASSERT_NE(odd8, nullptr);
  EXPECT_EQ(odd8->width(), 8);
  // Empties the log, so that the count below holds only what loading this sprite writes.
  TakeLogLines();
  EXPECT_TRUE(odd8->usable());
  EXPECT_EQ(odd8->width(), 6);
  EXPECT_EQ(TakeLogLines().size(), 1u) << "a size that was wrong is told";

  // The size provider knows this name, so the sprite exists and can be laid out, but the pixel
  // function returns null for it.
  Sprite* gone = Sprite::FindByName("LazyGone");
  ASSERT_NE(gone, nullptr) << "known by its size";
  EXPECT_FALSE(gone->usable()) << "its pixels never came";
  EXPECT_EQ(TakeLogLines().size(), 1u);
  EXPECT_EQ(Sprite::FindByName("LazyNothing"), nullptr);
  // LazyWide, LazyOdd and LazyGone were each asked for when first needed. LazyNothing has no size,
  // so its lookup went on to ask for the pixels, which makes four.
  EXPECT_EQ(drawn, 4) << "each picture asked for once, and the unknown name once";
  Sprite::SetProvider(nullptr);
}

// These tests need a world and a canvas to draw, while the ones above work on a bare Image.
class ImageTest : public UiTest {};

TEST_F(ImageTest, AMissingSpriteDrawsNothingAndSaysSoOnce) {
  Image& image = *Panel(*canvas, "Icon", {0, 0}, {64, 64}).GetComponent<Image>();
  image.SetSprite("NoSuchSprite");
  UiDrawList list;
  BuildUiDrawList(world, list);
  // Built twice so that a message written on every build would show up as a second log line.
  BuildUiDrawList(world, list);
  EXPECT_TRUE(list.vertices.empty());
  EXPECT_EQ(TakeLogLines().size(), 1u);
  const ClassInfo* info = FindClass("Image");
  ASSERT_NE(info, nullptr);
  // Setting the field by reflection returns an error text for an unknown name, and an empty string
  // when the name is accepted.
  EXPECT_NE(info->FindField("sprite")->set(image, Value("NoSuchSprite")), "") << "the driver hears it is unknown";
  Sprite::Register("Known", Checker(2, 2));
  EXPECT_EQ(info->FindField("sprite")->set(image, Value("Known")), "");
  EXPECT_EQ(info->FindField("sprite")->get(image), Value("Known"));
  BuildUiDrawList(world, list);
  // One picture is a rectangle of four corners, drawn as two triangles of three indices each.
  EXPECT_EQ(list.vertices.size(), 4u);
  EXPECT_EQ(list.indices.size(), 6u);
}

TEST_F(ImageTest, ABrokenPictureIsRefusedWithoutACrash) {
  ImageData broken{4, 4, std::vector<uint8_t>(10, 0)};  // too few bytes for its size
  // A 4 by 4 picture needs 64 bytes and this one has 10. Registering it still returns a sprite,
  // which then reports itself unusable and adds nothing to the draw list.
  Sprite* sprite = Sprite::Register("Broken", broken);
  EXPECT_FALSE(sprite->usable());
  Image& image = *Panel(*canvas, "Icon", {0, 0}, {64, 64}).GetComponent<Image>();
  image.sprite = sprite;
  UiDrawList list;
  BuildUiDrawList(world, list);
  EXPECT_TRUE(list.vertices.empty());
}

}  // namespace
}  // namespace fl::test
