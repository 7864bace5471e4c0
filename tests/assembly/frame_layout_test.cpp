// A frame lays the interface out once: drawn, the layout the frame is drawn with is the one the
// next frame's pointer events use; headless, the events' own layout is the only one. Nothing
// that wants only the canvas's scale lays it out. And a pointer resting on the interface while a
// scene load frees everything under it touches only what is there.
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/ui_events.h"
#include "platform/ui/ui_layout.h"
#include "support/game_fixture.h"
#include "support/gl_driver_leaks.h"

namespace fl::test {
namespace {

struct LayoutCase {
  const char* what;
  RunMode mode;
  std::vector<std::string> open;  // driver lines that bring the screen up
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.what; }

class FrameLayoutTest : public GameTest, public ::testing::WithParamInterface<LayoutCase> {
 protected:
  FrameLayoutTest() : GameTest(GetParam().mode) { PinGlDriver(); }

  // Layouts made by `frames` frames run as the game loop runs them, with no driver command between.
  uint64_t LayoutsOver(int frames) {
    app().Frame(1.0 / 60);  // the first after a driver command lays out for its events as well
    const uint64_t before = UiLayoutsMade();
    for (int i = 0; i < frames; ++i) app().Frame(1.0 / 60);
    return UiLayoutsMade() - before;
  }
};

TEST_P(FrameLayoutTest, EachFrameLaysTheInterfaceOutOnce) {
  EnterGame();
  for (const std::string& line : GetParam().open) ASSERT_EQ(Do(line), "ok") << line;
  Do("frames 2");
  EXPECT_EQ(LayoutsOver(30), 30u) << GetParam().what;
}

TEST_P(FrameLayoutTest, APointerOnTheInterfaceThroughASceneLoadTouchesOnlyWhatIsThere) {
  EnterGame();
  ASSERT_EQ(Do("call InputManager.Paused"), "ok");
  Do("frames 30");
  SceneObject* resume = world().Find("ResumeButton");
  ASSERT_NE(resume, nullptr);
  const UiNode* node = CurrentUiFrame(world()).Find(resume);
  ASSERT_NE(node, nullptr);
  app().Frame(1.0 / 60);
  // Straight into the queue, as the window's own events come, with the scene going at the start
  // of the next frame: every object the last drawn layout points at is freed before the events.
  QueuePointerMove(world(), 0, node->CentreOnCanvas());
  ASSERT_TRUE(world().LoadScene("Game"));
  for (int i = 0; i < 3; ++i) app().Frame(1.0 / 60);
  EXPECT_EQ(Do("scene"), "\"Game\"");
  EXPECT_EQ(Do("get InputManager.GameIsPaused"), "false") << "the new scene starts unpaused";
}

const LayoutCase kCases[] = {
    {"walking_drawn", RunMode::Offscreen, {}},
    {"paused_drawn", RunMode::Offscreen, {"call InputManager.Paused"}},
    {"phone_drawn", RunMode::Offscreen, {"call InputManager.Phone"}},
    {"walking_headless", RunMode::Headless, {}},
    {"phone_headless", RunMode::Headless, {"call InputManager.Phone"}},
};

INSTANTIATE_TEST_SUITE_P(Screens, FrameLayoutTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.what); });

}  // namespace
}  // namespace fl::test
