// Frames drawn off-screen, checked at known pixels: the title, the heads-up display in both
// languages and the pause screen.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <array>
#include <cstdlib>
#include <string>

#include "kit/palette.h"
#include "support/game_fixture.h"
#include "support/gl_driver_leaks.h"

namespace fl::test {
namespace {

using Rgb = std::array<int, 3>;

Rgb Bytes(const Color& c) {
  return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
}

// Pixels are packed three bytes each, row after row from the top, with no padding; At relies on
// this layout for its index.
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;

  // A point of the 1920 x 1080 canvas, origin top left.
  Rgb At(float canvasX, float canvasY) const {
    // Scaling lets the tests keep canvas coordinates whatever the size of the image: in a picture
    // 960 wide, canvas x 760 is column 380. The point must lie inside the canvas, since x = 1920
    // gives column width, which is already the next row.
    const int x = static_cast<int>(canvasX * static_cast<float>(width) / 1920);
    const int y = static_cast<int>(canvasY * static_cast<float>(height) / 1080);
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
  // The sum of every channel in a canvas rectangle: enough to tell two texts apart.
  long Sum(float x0, float y0, float x1, float y1) const {
    long sum = 0;
    // The steps are canvas units, not pixels, so a smaller picture has some pixels added more than
    // once. Compare sums from pictures of equal size and over rectangles of equal size.
    for (float y = y0; y < y1; y += 1) {
      for (float x = x0; x < x1; x += 1) {
        const Rgb c = At(x, y);
        sum += c[0] + c[1] + c[2];
      }
    }
    return sum;
  }
};

::testing::AssertionResult Near(const Rgb& actual, const Rgb& expected, int tolerance = 4) {
  for (int i = 0; i < 3; ++i) {
    // The tolerance applies to each channel separately, so three channels that are each off by 4
    // still pass.
    if (std::abs(actual[i] - expected[i]) > tolerance) {
      return ::testing::AssertionFailure()
             << "got (" << actual[0] << ", " << actual[1] << ", " << actual[2] << "), expected (" << expected[0] << ", "
             << expected[1] << ", " << expected[2] << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

int Brightness(const Rgb& c) { return (c[0] + c[1] + c[2]) / 3; }

class ScreenshotTest : public GameTest {
 protected:
  ScreenshotTest() : GameTest(RunMode::Offscreen) { PinGlDriver(); }

  // Returns a value, so it can use EXPECT but not ASSERT. After a failed load rgb stays empty, and
  // the caller has to stop on a zero width before At indexes into it.
  Picture Shoot(const std::string& name) {
    const auto file = dir() / (name + ".png");
    EXPECT_EQ(Do("screenshot " + file.string()), "ok");
    Picture p;
    int channels = 0;
    unsigned char* data = stbi_load(file.string().c_str(), &p.width, &p.height, &channels, 3);
    if (data) {
      p.rgb.assign(data, data + static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 3);
      stbi_image_free(data);
    }
    EXPECT_GT(p.width, 0) << "cannot read " << file;
    return p;
  }
};

TEST_F(ScreenshotTest, TitleWithTheChooserThenTheContinueButton) {
  Do("step 0.5");
  const Picture chooser = Shoot("chooser");
  ASSERT_GT(chooser.width, 0);
  EXPECT_TRUE(Near(chooser.At(960, 540), Bytes(palette::kPanelSolid)));
  ASSERT_EQ(Do("click EnglishButton"), "ok");
  Do("step 3");
  const Picture title = Shoot("title");
  ASSERT_GT(title.width, 0);
  // Left of the caption, inside the continue button.
  EXPECT_TRUE(Near(title.At(760, 1080 - 120 - 54), Bytes(palette::kAccent)));
  // The big white title over the dark backdrop.
  int brightest = 0;
  // A single point could fall in a gap between letters, so the brightest of many samples along one
  // row is taken.
  for (float x = 700; x < 1220; x += 2) brightest = std::max(brightest, Brightness(title.At(x, 160)));
  EXPECT_GT(brightest, 230);
}

TEST_F(ScreenshotTest, HeadsUpDisplayInBothLanguages) {
  long levelLabel[2] = {0, 0};
  for (int language : {0, 1}) {
    EnterGame(language);
    Do("step 1.2");
    const Picture hud = Shoot("hud" + std::to_string(language));
    ASSERT_GT(hud.width, 0);
    // Full bars in their colours; the empty experience bar shows its track.
    EXPECT_TRUE(Near(hud.At(28 + 214 + 100, 28 + 132 + 7 + 9), Bytes(palette::kHunger)));
    // The bars are 50 units apart: hunger is read at y = 176, and shower, three rows below, at y =
    // 326.
    EXPECT_TRUE(Near(hud.At(28 + 214 + 100, 28 + 132 + 50 * 3 + 7 + 9), Bytes(palette::kShower)));
    EXPECT_LT(Brightness(hud.At(28 + 130 + 300, 28 + 80 + 7)), 120);
    levelLabel[language] = hud.Sum(28 + 128, 28 + 22, 28 + 128 + 160, 28 + 22 + 46);
  }
  EXPECT_NE(levelLabel[0], levelLabel[1]);
}

TEST_F(ScreenshotTest, PauseScreenDimsTheGame) {
  EnterGame();
  Do("step 0.5");
  const Picture running = Shoot("running");
  Press("esc");
  Do("step 0.2");
  const Picture paused = Shoot("paused");
  ASSERT_GT(paused.width, 0);
  EXPECT_TRUE(Near(paused.At(760, 540 - 412 + 160 + 42), Bytes(palette::kAccent)));
  EXPECT_TRUE(Near(paused.At(760, 540 - 412 + 680 + 42), Bytes(palette::kDanger)));
  // The half is an integer division, so the running frame needs a brightness of at least 2 here
  // for the comparison to be able to hold.
  EXPECT_LT(Brightness(paused.At(1500, 900)), Brightness(running.At(1500, 900)) / 2);
}

}  // namespace
}  // namespace fl::test
