#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "assembly/game.h"
#include "platform/app/driver.h"
#include "platform/core/log.h"

namespace fl::test {

// A headless game in a fresh data folder, driven in-process.
class DriverTest : public ::testing::Test {
 protected:
  DriverTest() : dir_(MakeDir()), app_(Options(), FlatlifeGame()), driver_(app_) {
    SetLogEcho(false);
    EXPECT_EQ(app_.Start(), "");
  }
  ~DriverTest() override {
    SetLogEcho(true);
    std::filesystem::remove_all(dir_);
  }

  std::string Do(std::string_view line) { return driver_.Execute(line).value_or("<no reply>"); }
  std::string Err(std::string_view line) {
    const std::string reply = Do(line);
    EXPECT_EQ(reply.rfind("error: ", 0), 0u) << line << " -> " << reply;
    return reply;
  }
  Application& app() { return app_; }
  Driver& driver() { return driver_; }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  static std::filesystem::path MakeDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto d = std::filesystem::temp_directory_path() /
             ("flatlife-driver-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(d);
    return d;
  }
  AppOptions Options() const {
    AppOptions o;
    o.mode = RunMode::Headless;
    o.dataDir = dir_;
    o.seed = 1;
    o.wallclock = 638000000000000000ULL;
    return o;
  }

  std::filesystem::path dir_;
  Application app_;
  Driver driver_;
};

}  // namespace fl::test
