#pragma once
// The whole game, headless, in a fresh data folder: helpers to reach the game scene, read values
// and compare the driver's JSON replies.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "money/alerts.h"
#include "assembly/game.h"
#include "platform/app/driver.h"
#include "platform/core/log.h"

namespace fl::test {

// Replies equal as JSON, numbers (also inside arrays) within `tolerance`.
inline ::testing::AssertionResult JsonNear(const std::string& actual, const std::string& expected,
                                           double tolerance = 1e-3) {
  const Value a = Value::parse(actual, nullptr, false);
  const Value e = Value::parse(expected, nullptr, false);
  auto near = [tolerance](const Value& x, const Value& y, auto& self) -> bool {
    if (x.is_number() && y.is_number()) return std::fabs(x.get<double>() - y.get<double>()) <= tolerance;
    if (x.is_array() && y.is_array()) {
      if (x.size() != y.size()) return false;
      for (size_t i = 0; i < x.size(); ++i) {
        if (!self(x[i], y[i], self)) return false;
      }
      return true;
    }
    return x == y;
  };
  if (!a.is_discarded() && !e.is_discarded() && near(a, e, near)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << actual << ", expected " << expected;
}

// A headless game in a fresh data folder, driven in-process through the driver.
class GameTest : public ::testing::Test {
 public:
  GameTest() : GameTest(RunMode::Headless) {}
  explicit GameTest(RunMode mode) : dir_(MakeDir()), app_(Options(dir_, mode), FlatlifeGame()), driver_(app_) {
    SetLogEcho(false);
    EXPECT_EQ(app_.Start(), "");
  }
  ~GameTest() override {
    SetLogEcho(true);
    std::filesystem::remove_all(dir_);
  }

 protected:
  // Runs frame by frame until the named scene is up, so the caller stands at the frame in which
  // it started.
  void RunUntilScene(const std::string& name, int maxFrames = 600) {
    const std::string wanted = "\"" + name + "\"";
    for (int i = 0; i < maxFrames && Do("scene") != wanted; ++i) Do("frames 1");
    ASSERT_EQ(Do("scene"), wanted);
  }

  // From the title screen into the game, with a language already chosen and the welcome
  // message read, so that no first-run notice comes between a test and what it watches.
  void EnterGame(int language = 0) {
    Do("setpref Lang int " + std::to_string(language));
    Do("setpref FirstMessage string readed");
    Do("setpref 0 string readed");
    Do("restart");
    ASSERT_EQ(Do("call LaunchControl.LoadMenu"), "ok");
    RunUntilScene("Game");
  }

  // `get TARGET`, compared as JSON.
  ::testing::AssertionResult Is(const std::string& target, const std::string& expected, double tolerance = 1e-3) {
    return JsonNear(Do("get " + target), expected, tolerance);
  }

  void Press(const std::string& action) {
    ASSERT_EQ(Do("press " + action), "ok");
    Do("frames 1");
    ASSERT_EQ(Do("release " + action), "ok");
  }

  std::vector<std::string> ShownAlerts() const {
    const auto* alerts = ::fl::Alerts::Instance();
    return alerts ? alerts->ShownTexts() : std::vector<std::string>{};
  }

  size_t CountOf(const std::string& className) { return Value::parse(Do("with " + className)).size(); }

  std::string Do(std::string_view line) { return driver_.Execute(line).value_or("<no reply>"); }
  Application& app() { return app_; }
  World& world() { return app_.world(); }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  static std::filesystem::path MakeDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name) {
      if (c == '/') c = '-';
    }
    auto d = std::filesystem::temp_directory_path() / ("flatlife-game-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(d);
    return d;
  }
  static AppOptions Options(const std::filesystem::path& dir, RunMode mode) {
    AppOptions o;
    o.mode = mode;
    o.dataDir = dir;
    o.seed = 1;
    o.wallclock = 638000000000000000ULL;
    return o;
  }

  std::filesystem::path dir_;
  Application app_;
  Driver driver_;
};

}  // namespace fl::test
