// The command line as players and scripts expect of a program: a help with every option on a
// line of its own, a version, and mistakes refused on standard error with exit status 2 before
// anything starts.
#include <string>
#include <vector>

#include "headless_fixture.h"

namespace {

using namespace fl::e2e;

// Every option the game takes, as the help and the manual page name them.
const std::vector<std::string> kOptions = {"--data-dir",  "--seed",   "--wallclock",     "--window", "--headless",
                                           "--offscreen", "--script", "--export-assets", "--help",   "--version"};

TEST_F(Headless, HelpNamesEveryOptionOnALineOfItsOwn) {
  const Outcome run = Play("", "--help");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.errors.empty()) << run.errors;
  ASSERT_FALSE(run.replies.empty());
  EXPECT_EQ(run.replies.front().rfind("usage: flatlife", 0), 0u);
  for (const std::string& option : kOptions) {
    SCOPED_TRACE(option);
    int lines = 0;
    for (const std::string& line : run.replies) {
      if (line.rfind("  ", 0) == 0 && line.find(option + " ") != std::string::npos) ++lines;
    }
    EXPECT_EQ(lines, 1);
  }
}

TEST_F(Headless, VersionIsOneLineAndStartsNothing) {
  const Outcome run = Play("scene\n", "--version");
  EXPECT_EQ(run.status, 0);
  ASSERT_EQ(run.replies.size(), 1u);
  EXPECT_EQ(run.replies[0], std::string("flatlife ") + FLATLIFE_VERSION);
  EXPECT_FALSE(fs::exists(data())) << "a version query made the data folder";
}

TEST_F(Headless, MistakesAreRefusedOnStandardErrorWithStatusTwo) {
  struct Case {
    const char* args;
    const char* says;
  };
  const Case cases[] = {
      {"--frobnicate", "unknown option --frobnicate"},
      {"stray", "unexpected argument stray"},
      {"--seed", "--seed needs a value"},
      {"--seed -1", "--seed needs a whole number"},
      {"--wallclock 1e9", "--wallclock needs a tick count"},
      {"--data-dir ''", "--data-dir needs a folder"},
      {"--script", "--script needs a value"},
      {"--offscreen", "choose one of"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Outcome run = Play("scene\n", c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.replies.empty());
    EXPECT_EQ(run.errors.rfind("flatlife: ", 0), 0u) << run.errors;
    EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
  }
}

}  // namespace
