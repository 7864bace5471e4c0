#pragma once
// The whole game, headless, in a fresh data folder: helpers to reach the game scene, read values
// and compare the driver's JSON replies.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "money/alerts.h"
#include "support/game_session.h"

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
  explicit GameTest(RunMode mode) : session_(mode, "game-" + TestName()) { EXPECT_EQ(session_.started, ""); }

 protected:
  // Runs frame by frame until the named scene is up, so the caller stands at the frame in which
  // it started.
  void RunUntilScene(const std::string& name, int maxFrames = 600) {
    ASSERT_TRUE(session_.RunUntilScene(name, maxFrames)) << "scene " << name << " did not come up; " << Do("scene");
  }

  // From the title screen into the game, with a language already chosen and the welcome
  // message read, so that no first-run notice comes between a test and what it watches.
  void EnterGame(int language = 0) {
    EnterGameAfter({LanguageLine(language), "setpref FirstMessage string readed", "setpref 0 string readed"});
  }
  // From the title into the game scene after the `setup` lines (preferences to start from).
  void EnterGameAfter(std::initializer_list<std::string_view> setup) { ASSERT_EQ(session_.EnterGame(setup), ""); }
  static std::string LanguageLine(int language) {
    return std::string("setpref Lang int ").append(std::to_string(language));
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
  // The alert with this text is in the alert list.
  bool Alerted(std::string_view text) const {
    const std::vector<std::string> shown = ShownAlerts();
    return std::find(shown.begin(), shown.end(), text) != shown.end();
  }
  bool Shown(const std::string& target) { return Do("active " + target) == "true"; }

  size_t CountOf(const std::string& className) { return Value::parse(Do("with " + className)).size(); }

  std::string Do(std::string_view line) { return session_.Do(line); }
  Driver& driver() { return session_.driver(); }
  Application& app() { return session_.app(); }
  World& world() { return session_.world(); }
  const std::filesystem::path& dir() const { return session_.dir(); }

 private:
  static std::string TestName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "-" + info->name();
  }

  GameSession session_;
};

}  // namespace fl::test
