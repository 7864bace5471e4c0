// The display: screenshots of the last frame, settings changed at run time, and a clear refusal
// where no display can be had.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/input/device_event.h"
#include "platform/render/render_fixture.h"

namespace fl::test {
namespace {

// The first 8 bytes of a file, the length of the PNG signature. The string starts as zeros, so a
// missing or shorter file gives a head that cannot match.
std::string Head(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string head(8, '\0');
  in.read(head.data(), 8);
  return head;
}

class DisplayTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // The process id keeps test runs going on side by side out of each other's folder. The folder
    // is only cleared here, not made: a test that needs it has to create it.
    dir = std::filesystem::temp_directory_path() / ("flatlife-shots-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    RenderTest::TearDown();
  }
  std::filesystem::path dir;
};

TEST_F(DisplayTest, ScreenshotsAreThePngOfTheLastFrame) {
  EXPECT_NE(SaveScreenshot(dir / "early.png"), "") << "nothing drawn yet";
  MakeCamera({0, 0, -5}).backgroundColor = {0, 1, 0, 1};
  Draw();
  std::filesystem::create_directories(dir);
  EXPECT_EQ(SaveScreenshot(dir / "frame.png"), "");
  // The length is given because the string holds raw bytes, and all 8 have to match.
  EXPECT_EQ(Head(dir / "frame.png"), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_NE(SaveScreenshot(dir / "no" / "such" / "folder.png"), "");
  const ImageData frame = display.ReadFrame();
  EXPECT_EQ(frame.width, 320);
  EXPECT_EQ(frame.height, 180);
  // Byte 1 is the green of the first pixel, full because the camera clears to green.
  EXPECT_EQ(frame.rgba[1], 255);
}

TEST_F(DisplayTest, F12SavesIntoTheScreenshotFolder) {
  MakeCamera({0, 0, -5});
  Draw();
  // Neither `dir` nor this folder exists yet, so the first shot has to create them; listing a
  // missing folder below would throw.
  display.SetScreenshotFolder(dir / "Screenshots");
  const DeviceEvent press = DeviceEvent::Key("f12", true);
  EXPECT_TRUE(display.HandleEvent(press));
  EXPECT_TRUE(display.HandleEvent(press));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "Screenshots")) {
    EXPECT_EQ(entry.path().extension(), ".png");
    // rfind from position 0 can match only at the very start, so this asks whether the name begins
    // with the prefix.
    EXPECT_EQ(entry.path().filename().string().rfind("flatlife-", 0), 0u);
    ++files;
  }
  EXPECT_EQ(files, 2) << "a second shot in the same second gets a name of its own";
}

TEST_F(DisplayTest, ResolutionQualityAndFullScreenChangeAtRunTime) {
  const std::vector<Resolution> sizes = display.Resolutions();
  EXPECT_NE(std::find(sizes.begin(), sizes.end(), Resolution{1280, 720}), sizes.end());
  // By width, then by height where widths are equal: 1280 x 720 comes before 1280 x 1024.
  EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end(), [](const Resolution& a, const Resolution& b) {
    return a.width < b.width || (a.width == b.width && a.height < b.height);
  }));
  EXPECT_EQ(display.SetResolution(640, 360), "");
  MakeCamera({0, 0, -5});
  // The size is checked on a frame drawn after the change, since ReadFrame gives back the last
  // frame.
  Draw();
  EXPECT_EQ(display.ReadFrame().width, 640);
  EXPECT_NE(display.SetResolution(0, -5), "");
  EXPECT_NE(display.SetResolution(100000, 100000), "");
  EXPECT_EQ(display.SetFullscreen(true), "");
  EXPECT_TRUE(display.fullscreen());
  // Levels run from 0 to 2 and anything outside is pulled to the nearer end: 7 becomes 2 and -1
  // becomes 0.
  display.SetQuality(7);
  EXPECT_EQ(display.quality(), 2);
  display.SetQuality(-1);
  EXPECT_EQ(display.quality(), 0);
}

TEST(DisplayOpenTest, NoDisplayIsAClearMessageNotACrash) {
  SetLogEcho(false);
  const char* before = std::getenv("SDL_VIDEODRIVER");
  // Copied because setenv may invalidate the pointer getenv gave. Afterwards `before` only tells
  // whether the variable was set at all, which an empty string could not.
  const std::string saved = before ? before : "";
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);  // a video driver without GL
  Display display;
  const std::string problem = display.Open();
  if (before) {
    ::setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  } else {
    ::unsetenv("SDL_VIDEODRIVER");
  }
  EXPECT_NE(problem, "");
  EXPECT_FALSE(display.isOpen());
  EXPECT_EQ(Display::Current(), nullptr);
  EXPECT_NE(SaveScreenshot("/tmp/never.png"), "");
  World world;
  InstallRenderer(world, display);
  EXPECT_FALSE(RenderFrame(world)) << "a renderer without an open display draws nothing";
  // The whole frame, not just the drawing, must also get through with the display closed.
  world.Frame(1.0 / 60);
}

}  // namespace
}  // namespace fl::test
