#pragma once
// A virtual X display of its own (Xvfb on a free display number, with a small window manager so
// that full screen and focus work as on a desktop), the game in a real window on it driven by
// its script mode over a pipe, and real input through the XTEST extension (xdotool). Everything
// started here is stopped by its destructor.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fl::window {

namespace fs = std::filesystem;

// A child process started with execvp; killed (SIGTERM, then SIGKILL) and reaped when it goes.
class Child {
 public:
  Child() = default;
  Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, int in = -1, int out = -1) {
    pid_ = ::fork();
    if (pid_ != 0) return;
    if (in >= 0) ::dup2(in, 0);
    if (out >= 0) ::dup2(out, 1);
    const int quiet = ::open("/dev/null", O_WRONLY);
    if (quiet >= 0 && out < 0) ::dup2(quiet, 1);
    if (quiet >= 0) ::dup2(quiet, 2);
    ::setpgid(0, 0);
    for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  Child(Child&& other) noexcept : pid_(other.pid_) { other.pid_ = -1; }
  Child& operator=(Child&& other) noexcept {
    Stop();
    pid_ = other.pid_;
    other.pid_ = -1;
    return *this;
  }
  ~Child() { Stop(); }

  bool running() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }
  // Waits up to `seconds` for it to end: its exit status, or -1 (a signal) or -2 (still running).
  int Wait(double seconds) {
    for (int tenths = 0; pid_ > 0 && tenths < seconds * 10; ++tenths) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      ::usleep(100'000);
    }
    return -2;
  }
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    if (Wait(5) == -2) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

// What a shell command printed (its standard output, trailing newline dropped).
inline std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    ::pclose(pipe);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

// Xvfb on a display number it picks itself (free, even with other test runs starting theirs at
// the same moment), and openbox on it.
class VirtualDisplay {
 public:
  static constexpr int kWidth = 1600, kHeight = 1000;

  VirtualDisplay() {
    int number[2];
    if (::pipe(number) != 0) return;
    server_ = Child({"Xvfb", "-displayfd", std::to_string(number[1]), "-screen", "0",
                     std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24", "-nolisten", "tcp"},
                    {});
    ::close(number[1]);
    std::string digits;
    pollfd ready{number[0], POLLIN, 0};
    char buffer[16];
    while (::poll(&ready, 1, 20'000) > 0) {
      const ssize_t n = ::read(number[0], buffer, sizeof buffer);
      if (n <= 0) break;
      digits.append(buffer, static_cast<size_t>(n));
      if (digits.find('\n') != std::string::npos) break;
    }
    ::close(number[0]);
    while (!digits.empty() && (digits.back() == '\n' || digits.back() == ' ')) digits.pop_back();
    if (digits.empty()) return;
    name_ = std::string(":").append(digits);
    manager_ = Child({"openbox"}, {"DISPLAY=" + name_});
    for (int tries = 0; tries < 100 && !Managed(); ++tries) ::usleep(100'000);
  }

  // "" when no display could be started (Xvfb missing, no free number).
  const std::string& name() const { return name_; }
  // A command run against this display.
  std::string Run(const std::string& command) const { return Output("DISPLAY=" + name_ + " " + command); }

 private:
  bool Managed() const { return Run("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos; }

  std::string name_;
  Child server_;
  Child manager_;
};

// The game in a window of the display, driven line by line over its script mode: each command
// is answered on its standard output, and the window's events are read before each command runs.
class WindowGame {
 public:
  static constexpr int kWidth = 960, kHeight = 540;

  WindowGame(const VirtualDisplay& display, const fs::path& dataDir) : display_(display) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    std::vector<std::string> env = {"DISPLAY=" + display.name(), "ALSOFT_DRIVERS=null", "SDL_AUDIODRIVER=dummy"};
    // The software GL driver keeps a few allocations to the end (see the off-screen e2e runs).
    const char* asan = std::getenv("ASAN_OPTIONS");
    env.push_back("ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":detect_leaks=0");
    game_ = Child(
        {FLATLIFE_BINARY, "--script", "/dev/stdin", "--data-dir", dataDir.string(), "--window",
         std::to_string(kWidth) + "x" + std::to_string(kHeight), "--seed", "3", "--wallclock", "638000000000000000"},
        env, in[0], out[1]);
    ::close(in[0]);
    ::close(out[1]);
    input_ = ::fdopen(in[1], "w");
    output_ = out[0];
  }
  ~WindowGame() {
    if (input_) {
      Do("quit");
      std::fclose(input_);
    }
    if (output_ >= 0) ::close(output_);
    game_.Wait(20);
  }
  WindowGame(const WindowGame&) = delete;
  WindowGame& operator=(const WindowGame&) = delete;

  // One driver command and its reply line; "<no reply>" when the game gave none within a minute.
  std::string Do(const std::string& line) {
    if (!input_) return "<not running>";
    std::fputs((line + "\n").c_str(), input_);
    std::fflush(input_);
    std::string reply;
    while (true) {
      const size_t end = pending_.find('\n');
      if (end != std::string::npos) {
        reply = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        return reply;
      }
      pollfd ready{output_, POLLIN, 0};
      if (::poll(&ready, 1, 60'000) <= 0) return "<no reply>";
      char buffer[65536];
      const ssize_t n = ::read(output_, buffer, sizeof buffer);
      if (n <= 0) return "<no reply>";
      pending_.append(buffer, static_cast<size_t>(n));
    }
  }

  // The game's window on the display (its client window, as the game made it).
  std::string Window() {
    if (window_.empty()) {
      for (int tries = 0; tries < 100 && window_.empty(); ++tries) {
        window_ = Output("DISPLAY=" + display_.name() + " xdotool search --name '^flatlife$' 2>/dev/null | head -1");
        if (window_.empty()) ::usleep(100'000);
      }
    }
    return window_;
  }
  // xdotool with these arguments against the display; what it printed.
  std::string X(const std::string& args) { return display_.Run("xdotool " + args); }
  // Ends the game at once, as a phone ends an app in the background: nothing more is written.
  void Kill() {
    game_.Kill();
    if (input_) std::fclose(input_);
    input_ = nullptr;
  }

 private:
  const VirtualDisplay& display_;
  Child game_;
  FILE* input_ = nullptr;
  int output_ = -1;
  std::string pending_;
  std::string window_;
};

}  // namespace fl::window
