// The game binary driven over standard input, as scripts and tools drive it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::vector<std::string> replies;
  std::string errors;
};

class Headless : public ::testing::Test {
 protected:
  Headless() {
    dir_ = fs::temp_directory_path() /
           ("flatlife-e2e-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~Headless() override { fs::remove_all(dir_); }

  // Runs the binary with the given commands on standard input.
  Outcome Play(const std::string& commands, const std::string& extraArgs = "") {
    const fs::path in = dir_ / "in.txt", err = dir_ / "err.txt";
    std::ofstream(in) << commands;
    const std::string cmd = std::string(FLATLIFE_BINARY) + " --headless --seed 3 --data-dir '" + data().string() +
                            "' " + extraArgs + " < '" + in.string() + "' 2> '" + err.string() + "'";
    Outcome run;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    std::string line;
    while (std::fgets(buffer, sizeof buffer, pipe)) {
      line += buffer;
      if (!line.empty() && line.back() == '\n') {
        line.pop_back();
        run.replies.push_back(line);
        line.clear();
      }
    }
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream errors;
    errors << std::ifstream(err).rdbuf();
    run.errors = errors.str();
    return run;
  }
  fs::path data() const { return dir_ / "data"; }
  fs::path dir_;
};

TEST_F(Headless, EveryCommandLineGetsOneReplyInOrder) {
  const Outcome run = Play("scene\n\n# comment\nstep 0.5\nnonsense\nsetpref Vol float 0.8\npref Vol\nquit\nscene\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.replies, (std::vector<std::string>{"\"Launch\"", "ok", "error: unknown command nonsense", "ok",
                                                   "0.8", "ok"}));
}

TEST_F(Headless, EndOfInputQuitsAndTheStoreKeepsWhatWasWritten) {
  Outcome first = Play("setpref NeedExp int 250\nsetpref Name string Лена\n");
  EXPECT_EQ(first.status, 0);
  Outcome second = Play("pref NeedExp\npref Name\n");
  EXPECT_EQ(second.replies, (std::vector<std::string>{"250", "\"Лена\""}));
}

TEST_F(Headless, ADamagedStoreIsMovedAsideAndTheGameStartsFresh) {
  fs::create_directories(data());
  const std::string garbage = "this is not a preference store, just some bytes\n";
  std::ofstream(data() / "prefs.sqlite", std::ios::binary) << garbage;
  const Outcome run = Play("prefs\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.replies, (std::vector<std::string>{"{}"}));
  int movedAside = 0;
  for (const auto& entry : fs::directory_iterator(data())) {
    if (entry.path().filename() == "prefs.sqlite" || entry.path().extension() != ".sqlite") {
      std::ifstream f(entry.path(), std::ios::binary);
      std::stringstream bytes;
      bytes << f.rdbuf();
      if (bytes.str() == garbage) {
        ++movedAside;
        EXPECT_NE(run.errors.find(entry.path().filename().string()), std::string::npos) << run.errors;
      }
    }
  }
  EXPECT_EQ(movedAside, 1);
}

TEST_F(Headless, ADataFolderThatIsAFileStillPlays) {
  std::ofstream(data()) << "a file";
  const Outcome run = Play("setpref Lang int 1\npref Lang\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.replies, (std::vector<std::string>{"ok", "1"}));
  EXPECT_NE(run.errors.find("is a file"), std::string::npos);
}

TEST_F(Headless, BadOptionsAreRefusedWithUsage) {
  const Outcome run = Play("", "--seed banana");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.errors.find("--seed"), std::string::npos);
}

}  // namespace
