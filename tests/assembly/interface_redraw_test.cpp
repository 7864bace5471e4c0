// The interface is sent to the GPU again only where it changed, and what moves still shows every
// frame it moves: an alert sliding in, the stream's card flying off after a swipe, the clip
// circle shrinking and letters typed into the browser's address field. Each frame of the
// animation is drawn as a renderer drawing everything afresh draws it, pixel for pixel, and the
// picture moves; a screen standing still sends nothing.
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "content/alert_strings.h"
#include "platform/render/display.h"
#include "platform/render/gl_renderer.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_layout.h"
#include "support/desktop_fixture.h"
#include "support/gl_driver_leaks.h"

namespace fl::test {
namespace {

class InterfaceRedrawTest : public DesktopTest {
 public:
  InterfaceRedrawTest() : DesktopTest(RunMode::Offscreen) { PinGlDriver(); }

  void SetUp() override {
    // The channel's app installed and signed into, its rules read, no message to read first.
    ASSERT_NO_FATAL_FAILURE(EnterGameAfter({LanguageLine(0), "setpref FirstMessage string readed",
                                            "setpref 0 string readed", "setpref 2Watch_Downloaded string true",
                                            "setpref 2WatchRegister string Login", "setpref HowToPlay string true"}));
    Do("step 2");
  }

  // Canvases the next frame sends, with the frame drawn.
  uint64_t SentByAFrame() {
    const uint64_t before = RenderStats().uiSegmentsSent;
    app().Frame(1.0 / 60);
    return RenderStats().uiSegmentsSent - before;
  }

  // The world as it stands drawn by a new renderer, which sends every canvas.
  ImageData DrawnAfresh() {
    Display& display = *app().display();
    UninstallRenderer(world());
    InstallRenderer(world(), display);
    EXPECT_TRUE(RenderFrame(world()));
    return display.ReadFrame();
  }

  // What the animations below ask of the game.
  std::string Line(const std::string& line) { return Do(line); }
  void SitDown() { ASSERT_NO_FATAL_FAILURE(Sit()); }
  void Type(const std::string& letters) { QueueText(world(), letters); }

  // The pixels of a frame inside the element's rectangle (the whole frame without one).
  std::vector<uint8_t> Within(const ImageData& frame, const char* element) {
    if (!element) return frame.rgba;
    const UiFrame& layout = CurrentUiFrame(world());
    const UiNode* node = layout.Find(world().Find(element));
    EXPECT_NE(node, nullptr) << element << " is not on screen";
    if (!node) return {};
    const float ppu = layout.scale.pixelsPerUnit;
    const Vec2 a = node->toCanvas.Apply(node->rect.min) * ppu, b = node->toCanvas.Apply(node->rect.max) * ppu;
    const int x0 = std::max(0, static_cast<int>(std::min(a.x, b.x))),
              x1 = std::min(frame.width, static_cast<int>(std::max(a.x, b.x)));
    const int y0 = std::max(0, frame.height - static_cast<int>(std::max(a.y, b.y)));
    const int y1 = std::min(frame.height, frame.height - static_cast<int>(std::min(a.y, b.y)));
    std::vector<uint8_t> pixels;
    for (int y = y0; y < y1; ++y) {
      const auto row = frame.rgba.begin() + (static_cast<long>(y) * frame.width + x0) * 4;
      pixels.insert(pixels.end(), row, row + static_cast<long>(std::max(0, x1 - x0)) * 4);
    }
    return pixels;
  }

  void StartStreamCards() {
    ASSERT_NO_FATAL_FAILURE(Sit());
    ASSERT_NO_FATAL_FAILURE(OpenWindow("DarEzidoLauncherIcon"));
    const std::string channel = "DarEzidoWindow/Content/";
    Do("set Needs.Positive 100");
    ASSERT_EQ(Do("click " + channel + "ChannelBody/ChannelPages/CategoriesPage/CategoryTiles/JustChatting"), "ok");
    ASSERT_EQ(Do("click " + channel + "StreamingScreen/STARTSCREEN/GoLive"), "ok");
    ASSERT_EQ(Do("click " + channel + "StreamingScreen/CardGameScreen/Card"), "ok");
    Do("step 1");
  }

  void OpenClipCircle() {
    ASSERT_NO_FATAL_FAILURE(OpenPhone());
    ASSERT_NO_FATAL_FAILURE(Unlock());
    ASSERT_NO_FATAL_FAILURE(OpenApp("ClipsIcon"));
    ASSERT_EQ(Do("click ClipsNewButton"), "ok");
    ASSERT_EQ(Do("click ClipsTileJoke"), "ok");
    ASSERT_TRUE(Shown("ClipsFilming"));
    for (int i = 0; i < 6; ++i) ASSERT_EQ(Do("click ClipsTapArea"), "ok");  // a circle filled half way
  }

  void FocusAddressField() {
    ASSERT_NO_FATAL_FAILURE(Sit());
    ASSERT_NO_FATAL_FAILURE(OpenWindow("BrowserIcon"));
    ASSERT_EQ(Do("click HeadField"), "ok");
    Do("frames 2");
  }
};

struct Animation {
  const char* what;
  std::function<void(InterfaceRedrawTest&)> bringUp;  // the screen, standing still
  std::function<void(InterfaceRedrawTest&)> start;    // what sets it moving
  std::function<void(InterfaceRedrawTest&)> each;     // before every frame of it
  // Where it is compared with a fresh drawing: that element's rectangle, or the whole frame. Over
  // the flat only the phone is: a new renderer draws the room's shadows afresh too, where the
  // frames before kept theirs while the sun had hardly moved.
  const char* within = nullptr;
};

void PrintTo(const Animation& a, std::ostream* os) { *os << a.what; }

class InterfaceAnimations : public InterfaceRedrawTest, public ::testing::WithParamInterface<Animation> {};

TEST_P(InterfaceAnimations, ShowEveryFrameTheyMove) {
  const Animation& a = GetParam();
  ASSERT_NO_FATAL_FAILURE(a.bringUp(*this));
  a.start(*this);
  constexpr int kFrames = 10;
  int moved = 0;
  ImageData last = app().display()->ReadFrame();
  for (int frame = 0; frame < kFrames; ++frame) {
    if (a.each) a.each(*this);
    const uint64_t sent = SentByAFrame();
    const ImageData drawn = app().display()->ReadFrame();
    ASSERT_FALSE(drawn.rgba.empty());
    if (drawn.rgba != last.rgba) {
      ++moved;
      EXPECT_GT(sent, 0u) << "frame " << frame << " changed the picture with nothing sent";
    }
    ASSERT_EQ(Within(drawn, a.within), Within(DrawnAfresh(), a.within))
        << a.what << ": frame " << frame << " shows an old interface";
    last = drawn;
  }
  EXPECT_GE(moved, kFrames / 2) << a.what << " is seen moving";
}

const Animation kAnimations[] = {
    {"alert_sliding", [](InterfaceRedrawTest& t) { t.SitDown(); },
     [](InterfaceRedrawTest& t) { t.Line("call Alerts.SetAlert " + std::to_string(alert::kNoMoney)); }, nullptr},
    {"stream_card_flying_off", [](InterfaceRedrawTest& t) { t.StartStreamCards(); },
     [](InterfaceRedrawTest& t) { t.Line("click DarEzidoWindow/Content/StreamingScreen/CardGameScreen/GreenSide"); },
     nullptr},
    {"clip_circle_shrinking", [](InterfaceRedrawTest& t) { t.OpenClipCircle(); }, [](InterfaceRedrawTest&) {}, nullptr,
     "Phone"},
    {"text_typed", [](InterfaceRedrawTest& t) { t.FocusAddressField(); }, [](InterfaceRedrawTest&) {},
     [](InterfaceRedrawTest& t) { t.Type("w"); }},
};

INSTANTIATE_TEST_SUITE_P(Screens, InterfaceAnimations, ::testing::ValuesIn(kAnimations),
                         [](const auto& test) { return std::string(test.param.what); });

// Paused, with the pause screen in place, nothing moves: no frame sends anything.
TEST_F(InterfaceRedrawTest, AScreenStandingStillSendsNothing) {
  ASSERT_EQ(Do("call InputManager.Paused"), "ok");
  Do("step 1");
  SentByAFrame();
  int sending = 0;
  for (int frame = 0; frame < 20; ++frame) sending += SentByAFrame() > 0 ? 1 : 0;
  EXPECT_EQ(sending, 0);
}

}  // namespace
}  // namespace fl::test
