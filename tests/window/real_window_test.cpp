// The game in a real window on a virtual X display, played with real input from the X server
// (XTEST): the window itself, the title's Continue under a real click, walking and running on
// held keys, the mouse held while playing and let go by the pause, F12, resizing, full screen,
// the system cursor beside the controller's pointer, the server's own picture of the window, and
// leaving the window for another one.
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/render/image_data.h"
#include "platform/render/png_file.h"
#include "x_session.h"
#include "xwd_image.h"

namespace fl::window {
namespace {

using nlohmann::json;

class RealWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { display_ = new VirtualDisplay(); }
  static void TearDownTestSuite() {
    delete display_;
    display_ = nullptr;
  }

  void SetUp() override {
    ASSERT_FALSE(display_->name().empty()) << "no virtual display could be started (./test installs xvfb and openbox)";
    dir_ = fs::temp_directory_path() /
           ("flatlife-window-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    game_ = std::make_unique<WindowGame>(*display_, data());
    ASSERT_FALSE(game_->Window().empty()) << "the game opened no window";
  }
  void TearDown() override {
    game_.reset();
    fs::remove_all(dir_);
  }

  fs::path data() const { return dir_ / "data"; }
  std::string Do(const std::string& line) { return game_->Do(line); }
  std::string X(const std::string& args) { return game_->X(args); }
  std::string Window() { return game_->Window(); }

  // Steps a tenth of a second at a time until `query` answers `expected`: the server's events
  // reach the game in their own time. False after three seconds.
  bool Until(const std::string& query, const std::string& expected) {
    for (int i = 0; i < 30; ++i) {
      if (Do(query) == expected) return true;
      Do("step 0.1");
    }
    return Do(query) == expected;
  }
  json Query(const std::string& line) { return json::parse(Do(line), nullptr, false); }

  // The title, with a language chosen and no first-run notice or advert in the way.
  void ToTitle() {
    for (const char* line : {"setpref Lang int 0", "setpref FirstMessage string readed", "setpref 0 string readed",
                             "adverts off", "restart", "step 3.5"}) {
      ASSERT_NE(Do(line).rfind("error", 0), 0u) << line;
    }
  }
  // A real click of the left button at the centre of UI object `target`.
  void ClickOn(const std::string& target) {
    const json where = Query("where " + target);
    ASSERT_TRUE(where.is_object()) << target << ": " << where.dump();
    X("mousemove --window " + Window() + " " + std::to_string(where["x"].get<int>()) + " " +
      std::to_string(where["y"].get<int>()) + " click 1");
  }
  void IntoTheFlat() {
    ToTitle();
    ClickOn("ContinueButton");
    ASSERT_TRUE(Until("scene", "\"Game\"")) << "a real click on Continue did not lead into the flat";
    Do("step 0.2");
  }
  void PauseWithEscape() {
    X("key Escape");
    ASSERT_TRUE(Until("get InputManager.GameIsPaused", "true"));
    Do("step 0.5");  // the pause buttons slide in
  }
  std::string Geometry() {
    const std::string text = X("getwindowgeometry " + Window());
    const size_t at = text.find("Geometry: ");
    return at == std::string::npos ? text : text.substr(at + 10);
  }
  // Another program's window, given the focus; it closes with the returned process.
  Child FocusAnotherWindow() {
    Child other({"xmessage", "-name", "other", "-geometry", "300x100+0+0", "another program"},
                {"DISPLAY=" + display_->name()});
    std::string window;
    for (int i = 0; i < 50 && window.empty(); ++i) {
      window = X("search --name '^other$' 2>/dev/null | head -1");
      if (window.empty()) ::usleep(100'000);
    }
    EXPECT_FALSE(window.empty()) << "the other program opened no window";
    if (!window.empty()) X("windowfocus --sync " + window);
    return other;
  }
  Vec3 Position() {
    const json p = Query("get Controller:Transform.position");
    return p.is_array() ? Vec3(p[0].get<float>(), p[1].get<float>(), p[2].get<float>()) : Vec3(NAN);
  }

  static VirtualDisplay* display_;
  fs::path dir_;
  std::unique_ptr<WindowGame> game_;
};

VirtualDisplay* RealWindow::display_ = nullptr;

TEST_F(RealWindow, OpensAtTheAskedSizeWithItsTitleAndIcon) {
  EXPECT_EQ(Geometry(), "960x540");
  // The window manager's view of the window's properties may trail its mapping by a moment.
  std::string props = display_->Run("xprop -id " + Window() + " WM_NAME _NET_WM_ICON");
  for (int i = 0; i < 50 && props.find("Icon (64 x 64)") == std::string::npos; ++i) {
    ::usleep(100'000);
    props = display_->Run("xprop -id " + Window() + " WM_NAME _NET_WM_ICON");
  }
  EXPECT_NE(props.find("WM_NAME(STRING) = \"flatlife\""), std::string::npos) << props.substr(0, 200);
  EXPECT_NE(props.find("Icon (64 x 64)"), std::string::npos) << "the window has no icon of its own";
}

TEST_F(RealWindow, ARealClickOnContinueEntersTheFlatAndThePointerIsHeldWhilePlaying) {
  IntoTheFlat();
  EXPECT_EQ(Do("cursor"), R"({"captured":true,"shown":false})");
  // Held by the game, the pointer cannot be taken to the screen's corner.
  X("mousemove 5 5");
  EXPECT_NE(X("getmouselocation").rfind("x:5 y:5 ", 0), 0u);
}

TEST_F(RealWindow, HeldWWalksAndShiftRuns) {
  IntoTheFlat();
  const Vec3 rest = Position();
  X("keydown w");
  for (int i = 0; i < 30 && glm::length(Position() - rest) < 0.01f; ++i) Do("step 0.05");
  const Vec3 start = Position();
  Do("step 0.25");
  const float walked = glm::length(Position() - start);
  EXPECT_EQ(Do("get Controller.isRun"), "false");
  X("keydown shift");
  ASSERT_TRUE(Until("get Controller.isRun", "true"));
  const Vec3 second = Position();
  Do("step 0.25");
  const float ran = glm::length(Position() - second);
  X("keyup shift keyup w");
  EXPECT_GT(walked, 0.3f) << "held W did not walk";
  EXPECT_GT(ran, 1.6f * walked) << "Shift did not run";
  EXPECT_TRUE(Until("get Controller.isRun", "false")) << "letting Shift go did not walk again";
}

TEST_F(RealWindow, EscapeLetsThePointerGoAndPausesAndARealClickOnResumeHoldsItAgain) {
  IntoTheFlat();
  PauseWithEscape();
  EXPECT_EQ(Do("active PauseScreen"), "true");
  EXPECT_EQ(Do("cursor"), R"({"captured":false,"shown":true})");
  X("mousemove 5 5");
  EXPECT_EQ(X("getmouselocation").rfind("x:5 y:5 ", 0), 0u) << "the pointer is still held in the pause";
  ClickOn("ResumeButton");
  EXPECT_TRUE(Until("get InputManager.GameIsPaused", "false"));
  EXPECT_TRUE(Until("cursor", R"({"captured":true,"shown":false})"));
}

TEST_F(RealWindow, F12WritesAScreenshotIntoTheDataFolder) {
  IntoTheFlat();
  X("key F12");
  fs::path shot;
  for (int i = 0; i < 30 && shot.empty(); ++i) {
    Do("step 0.1");
    for (const auto& entry : fs::directory_iterator(data())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("flatlife-", 0) == 0 && entry.path().extension() == ".png") shot = entry.path();
    }
  }
  ASSERT_FALSE(shot.empty()) << "F12 wrote nothing into the data folder";
  ImageData image;
  ASSERT_EQ(ReadPng(shot, image), "");
  EXPECT_EQ(image.width, WindowGame::kWidth);
  EXPECT_EQ(image.height, WindowGame::kHeight);
}

TEST_F(RealWindow, ResizingTheWindowLaysTheInterfaceOutAgain) {
  IntoTheFlat();
  PauseWithEscape();
  const json before = Query("where ResumeButton");
  X("windowsize " + Window() + " 700 900");
  json after = Query("where ResumeButton");
  for (int i = 0; i < 30 && after.value("x", 0) != 350; ++i) {
    Do("step 0.1");
    after = Query("where ResumeButton");
  }
  ASSERT_TRUE(before.is_object() && after.is_object()) << before.dump() << after.dump();
  EXPECT_EQ(after["x"], 350) << "the pause buttons are not centred in the narrower window";
  // The interface follows the short side: 700 of the window's pixels are the canvas's 1080 units,
  // and the pause buttons are 460 units wide.
  EXPECT_NE(after["width"].get<int>(), before["width"].get<int>()) << "the buttons did not scale with the window";
  EXPECT_NEAR(after["width"].get<int>(), 460 * 700 / 1080, 1) << "the buttons did not follow the short side";
  const fs::path shot = dir_ / "after.png";
  ASSERT_EQ(Do("screenshot " + shot.string()), "ok");
  ImageData image;
  ASSERT_EQ(ReadPng(shot, image), "");
  EXPECT_EQ(image.width, 700);
  EXPECT_EQ(image.height, 900);
  // A real click still lands where the buttons now are.
  ClickOn("ResumeButton");
  EXPECT_TRUE(Until("get InputManager.GameIsPaused", "false"));
}

TEST_F(RealWindow, ApplyWithFullScreenOnFillsTheScreenAndOffGivesTheWindowBack) {
  IntoTheFlat();
  PauseWithEscape();
  const std::string panel = "Pause/PauseScreen/SettingsButtons/";
  ClickOn("SettingsButton");
  Do("step 0.6");
  ClickOn(panel + "FullScreenRow/On");
  ASSERT_TRUE(Until("text " + panel + "FullScreenRow/Value", "\"On\""));
  ClickOn(panel + "ApplyButton");
  Do("step 0.3");
  const std::string screen = std::to_string(VirtualDisplay::kWidth) + "x" + std::to_string(VirtualDisplay::kHeight);
  for (int i = 0; i < 30 && Geometry() != screen; ++i) Do("step 0.1");
  EXPECT_EQ(Geometry(), screen);
  EXPECT_NE(display_->Run("xprop -id " + Window() + " _NET_WM_STATE").find("_NET_WM_STATE_FULLSCREEN"),
            std::string::npos);
  Do("step 0.3");
  ClickOn(panel + "FullScreenRow/On");
  ASSERT_TRUE(Until("text " + panel + "FullScreenRow/Value", "\"Off\""));
  ClickOn(panel + "ApplyButton");
  for (int i = 0; i < 30 && Geometry() != "960x540"; ++i) Do("step 0.1");
  EXPECT_EQ(Geometry(), "960x540");
  EXPECT_EQ(display_->Run("xprop -id " + Window() + " _NET_WM_STATE").find("_NET_WM_STATE_FULLSCREEN"),
            std::string::npos);
}

TEST_F(RealWindow, TheSystemCursorHidesWhileTheControllersPointerIsDrawn) {
  IntoTheFlat();
  PauseWithEscape();
  EXPECT_EQ(Do("cursor"), R"({"captured":false,"shown":true})");
  ASSERT_EQ(Do("pad leftStick 0.5 0"), "ok");
  EXPECT_TRUE(Until("cursor", R"({"captured":false,"shown":false})")) << "two pointers are shown";
  ASSERT_EQ(Do("pad leftStick 0 0"), "ok");
  // The mouse again: its own cursor comes back.
  X("mousemove --window " + Window() + " 300 200");
  X("mousemove_relative 20 10");
  EXPECT_TRUE(Until("cursor", R"({"captured":false,"shown":true})"));
}

TEST_F(RealWindow, TheServersPictureOfTheWindowIsTheGamesOwnScreenshot) {
  IntoTheFlat();
  Do("step 0.5");
  const fs::path server = dir_ / "server.xwd", own = dir_ / "own.png";
  display_->Run("xwd -silent -id " + Window() + " -out " + server.string());
  ASSERT_EQ(Do("screenshot " + own.string()), "ok");
  ImageData fromServer, fromGame;
  ASSERT_EQ(ReadXwd(server.string(), fromServer), "");
  ASSERT_EQ(ReadPng(own, fromGame), "");
  ASSERT_EQ(fromServer.width, fromGame.width);
  ASSERT_EQ(fromServer.height, fromGame.height);
  int largest = 0;
  size_t differing = 0;
  for (size_t i = 0; i < fromGame.rgba.size(); i += 4) {
    int worst = 0;
    for (size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(fromGame.rgba[i + c] - fromServer.rgba[i + c]));
    largest = std::max(largest, worst);
    if (worst > 2) ++differing;
  }
  EXPECT_EQ(differing, 0u) << "the largest difference is " << largest;
}

TEST_F(RealWindow, LeavingTheWindowPausesAndKeepsTheNeedsAndTheClockAsQuittingDoes) {
  IntoTheFlat();
  ASSERT_EQ(Do("set Needs.hunger 42.5"), "ok");
  ASSERT_EQ(Do("set Needs.shower 17.25"), "ok");
  ASSERT_NE(Do("pref NeedHunger"), "42.5");
  Child other = FocusAnotherWindow();
  EXPECT_TRUE(Until("get InputManager.GameIsPaused", "true")) << "losing the focus did not pause";
  EXPECT_EQ(Do("active PauseScreen"), "true");
  const std::string kept = Do("get Needs.hunger") + "\n" + Do("get Needs.shower") + "\n" + Do("get Clock.time");
  // Ended in the background without another word, it has kept what quitting keeps.
  game_->Kill();
  const std::string replies =
      Output("printf 'pref NeedHunger\\npref NeedShower\\npref Clock\\n' | " + std::string(FLATLIFE_BINARY) +
             " --headless --data-dir '" + data().string() + "' 2>/dev/null");
  EXPECT_EQ(replies, kept);
}

TEST_F(RealWindow, ComingBackToTheWindowLeavesThePauseScreenUp) {
  IntoTheFlat();
  {
    Child other = FocusAnotherWindow();
    ASSERT_TRUE(Until("get InputManager.GameIsPaused", "true"));
    EXPECT_TRUE(Until("cursor", R"({"captured":false,"shown":true})")) << "the pointer is held by a game left alone";
    X("windowfocus --sync " + Window());
  }
  Do("step 1");
  EXPECT_EQ(Do("get InputManager.GameIsPaused"), "true");
  EXPECT_EQ(Do("active PauseScreen"), "true");
  EXPECT_EQ(Do("cursor"), R"({"captured":false,"shown":true})");
}

// A pad SDL does not know, mapped in the data folder's gamecontrollerdb.txt (the community's
// format): read at start beside SDL's own database; lines for other systems are left out.
TEST_F(RealWindow, TheDataFoldersControllerMappingsAreReadAtStart) {
  game_.reset();
  const fs::path mappings = data() / "gamecontrollerdb.txt";
  std::ofstream(mappings) << "# pads of my own\n"
                          << "03000000f1a7000001f1000000010000,Flat Test Pad,a:b0,b:b1,x:b2,y:b3,back:b6,start:b7,"
                             "leftx:a0,lefty:a1,rightx:a3,righty:a4,platform:Linux,\n"
                          << "03000000f1a7000002f1000000000000,Flat Test Pad for Windows,a:b0,b:b1,platform:Windows,\n";
  game_ = std::make_unique<WindowGame>(*display_, data());
  ASSERT_FALSE(game_->Window().empty());
  EXPECT_NE(Do("log").find("Controller mappings read from " + mappings.string() + ": 1"), std::string::npos);
}

}  // namespace
}  // namespace fl::window
