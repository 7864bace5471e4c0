// Frames of the game scene find what they need (the camera that draws, the canvases, the moved
// colliders, the managers) without searching the scene: a frame's cost must not grow with every
// object the flat and its screens hold. A hundred frames with the player walking, and with each
// screen that animates over the flat.
#include <ostream>
#include <string>
#include <vector>

#include "platform/input/input_driver.h"
#include "support/flat_fixture.h"

namespace fl::test {
namespace {

struct ScanCase {
  const char* what;
  std::vector<std::string> open;  // driver lines that bring the screen up
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.what; }

class FrameScanTest : public FlatTest, public ::testing::WithParamInterface<ScanCase> {
 protected:
  void TearDown() override { ResetDriverControls(); }

  // Whole-scene searches made by `frames` frames, with the player walking in a slow circle.
  uint64_t ScansWhileWalking(int frames) {
    DriverStick(0.35f, 1);
    const uint64_t before = world().sceneScans();
    for (int i = 0; i < frames; ++i) {
      DriverDrag(0.5f, 0);
      app().Frame(1.0 / 60);
    }
    return world().sceneScans() - before;
  }
};

TEST_P(FrameScanTest, AHundredFramesSearchNothing) {
  for (const std::string& line : GetParam().open) ASSERT_EQ(Do(line), "ok") << line;
  Do("frames 2");  // whatever the screen looks up once as it opens
  EXPECT_EQ(ScansWhileWalking(100), 0u) << GetParam().what;
}

const ScanCase kScreens[] = {
    {"walking", {}},
    {"paused", {"call InputManager.Paused"}},
    {"settings", {"call InputManager.Paused", "call Pause.SettingsOpen"}},
    {"phone", {"call InputManager.Phone"}},
};

INSTANTIATE_TEST_SUITE_P(Screens, FrameScanTest, ::testing::ValuesIn(kScreens),
                         [](const auto& test) { return std::string(test.param.what); });

// The title holds none of the game's managers: asking for them frame after frame searches the
// scene once at most.
TEST_F(FlatTest, AHundredFramesOfTheTitleSearchNothing) {
  Do("restart");
  RunUntilScene("Launch");
  Do("frames 2");
  const uint64_t before = world().sceneScans();
  Do("frames 100");
  EXPECT_EQ(world().sceneScans() - before, 0u);
}

}  // namespace
}  // namespace fl::test
