// The size of the window (or the off-screen surface) from the command line: phone-shaped
// screenshots straight from an off-screen run, and sizes that make no sense refused at once.
#include <cstdint>
#include <fstream>
#include <string>

#include "headless_fixture.h"

namespace {

using namespace fl::e2e;

// Width and height from a PNG file's header; {0, 0} when it is no PNG.
std::pair<uint32_t, uint32_t> PngSize(const fs::path& png) {
  std::ifstream f(png, std::ios::binary);
  unsigned char header[24] = {};
  if (!f.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P' || header[12] != 'I') return {0, 0};
  auto big = [&header](int at) {
    return static_cast<uint32_t>(header[at]) << 24 | static_cast<uint32_t>(header[at + 1]) << 16 |
           static_cast<uint32_t>(header[at + 2]) << 8 | static_cast<uint32_t>(header[at + 3]);
  };
  return {big(16), big(20)};
}

TEST_F(Headless, AnOffscreenRunDrawsAtTheGivenWindowSize) {
  const fs::path shot = dir_ / "phone.png";
  const Outcome run = Play("frames 2\nscreenshot " + shot.string() + "\n", "--window 720x1280", "--offscreen");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.replies, (std::vector<std::string>{"ok", "ok"}));
  EXPECT_EQ(PngSize(shot), (std::pair<uint32_t, uint32_t>{720, 1280}));
}

TEST_F(Headless, AWindowSizeThatMakesNoSenseIsRefusedWithUsage) {
  for (const char* size : {"0x720", "1280x0", "-1280x720", "1280x-720", "100000x720", "1280x99999", "1280", "1280x",
                           "x720", "widexhigh", "1280x720x3", "1280 x720", "''"}) {
    SCOPED_TRACE(size);
    const Outcome run = Play("scene\n", std::string("--window ") + size);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.replies.empty());
    EXPECT_NE(run.errors.find("--window needs"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("usage:"), std::string::npos) << run.errors;
  }
  EXPECT_NE(Play("", "--window").errors.find("--window needs a value"), std::string::npos);
}

}  // namespace
