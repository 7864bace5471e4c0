#pragma once
// The game binary in a fresh data folder, driven over standard input: a whole run from a file of
// commands, or a live run whose replies are read one by one while it waits for more.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fl::e2e {

namespace fs = std::filesystem;

// Off-screen runs load the software GL driver, which keeps a few allocations to the end and is
// unloaded before the leak checker could name and excuse them: the child skips the leak check (the
// in-process render tests check the game's own leaks off-screen). Elsewhere this changes nothing.
inline void SkipDriverLeakCheck(const std::string& mode) {
  if (mode != "--offscreen") return;
  const char* options = std::getenv("ASAN_OPTIONS");
  ::setenv("ASAN_OPTIONS", (std::string(options ? options : "") + ":detect_leaks=0").c_str(), 1);
}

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
  Outcome Play(const std::string& commands, const std::string& extraArgs = "", const std::string& mode = "--headless") {
    const fs::path in = dir_ / "in.txt", err = dir_ / "err.txt";
    std::ofstream(in) << commands;
    // See SkipDriverLeakCheck.
    const std::string leakCheck = mode == "--offscreen" ? "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" " : "";
    const std::string cmd = leakCheck + std::string(FLATLIFE_BINARY) + " " + mode + " --seed 3 --data-dir '" +
                            data().string() + "' " + extraArgs + " < '" + in.string() + "' 2> '" + err.string() + "'";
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

// A run that stays up between commands, as a tool holds it: its standard input stays open.
class LiveRun {
 public:
  explicit LiveRun(const fs::path& dataDir, const std::string& mode = "--headless") {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      for (const int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
      SkipDriverLeakCheck(mode);
      const std::string dir = dataDir.string();
      ::execl(FLATLIFE_BINARY, FLATLIFE_BINARY, mode.c_str(), "--seed", "3", "--data-dir", dir.c_str(), nullptr);
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    input_ = ::fdopen(in[1], "w");
    output_ = ::fdopen(out[0], "r");
  }
  ~LiveRun() {
    if (input_) std::fclose(input_);
    if (output_) std::fclose(output_);
    if (pid_ > 0 && !reaped_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  LiveRun(const LiveRun&) = delete;
  LiveRun& operator=(const LiveRun&) = delete;

  // Sends one command and waits for its reply line.
  std::string Do(const std::string& line) {
    if (!input_ || !output_) return "<not running>";
    std::fputs((line + "\n").c_str(), input_);
    std::fflush(input_);
    char buffer[65536];
    if (!std::fgets(buffer, sizeof buffer, output_)) return "<no reply>";
    std::string reply(buffer);
    if (!reply.empty() && reply.back() == '\n') reply.pop_back();
    return reply;
  }
  void Send(const std::string& text) {
    std::fputs(text.c_str(), input_);
    std::fflush(input_);
  }
  void Signal(int signal) const { ::kill(pid_, signal); }
  pid_t pid() const { return pid_; }
  // The exit status; -1 when the run ended by a signal, -2 when it was still running after
  // `patience` seconds (it is then killed, so a run that hangs fails instead of stalling the tests).
  int Wait(int patience = 120) {
    int status = 0;
    for (int tenths = 0; tenths < patience * 10; ++tenths) {
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        reaped_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      ::usleep(100'000);
    }
    return -2;
  }

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
  FILE* input_ = nullptr;
  FILE* output_ = nullptr;
};

}  // namespace fl::e2e
