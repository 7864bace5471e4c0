/*
 * Gives each test its own game session, with shorthands for sending driver lines and for checking
 * that a line is refused.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "support/game_session.h"

namespace fl::test {

// A headless game in a fresh data folder, driven in-process.
class DriverTest : public ::testing::Test {
 protected:
  // A failed start is recorded without being fatal, so the test body still runs after it.
  DriverTest() : session_(RunMode::Headless, "driver-" + TestName()) { EXPECT_EQ(session_.started, ""); }

  std::string Do(std::string_view line) { return session_.Do(line); }
  // Searching backwards from position 0 can match only at the very start, so this tests for a
  // prefix. The reply is returned even when the check fails.
  std::string Err(std::string_view line) {
    const std::string reply = Do(line);
    EXPECT_EQ(reply.rfind("error: ", 0), 0u) << line << " -> " << reply;
    return reply;
  }
  Application& app() { return session_.app(); }
  Driver& driver() { return session_.driver(); }
  const std::filesystem::path& dir() const { return session_.dir(); }

 private:
  static std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

  GameSession session_;
};

}  // namespace fl::test
