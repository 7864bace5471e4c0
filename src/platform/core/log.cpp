#include "platform/core/log.h"

#include <cstdio>

namespace fl {
namespace {

struct LogState {
  std::vector<std::string> pending;
  bool echo = true;
};

LogState& State() {
  static LogState state;
  return state;
}

constexpr size_t kMaxPending = 10000;  // a run that never asks for its log must not grow forever

}  // namespace

void Log(std::string_view line) {
  LogState& s = State();
  if (s.echo) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
  if (s.pending.size() >= kMaxPending) {
    s.pending.erase(s.pending.begin(), s.pending.begin() + kMaxPending / 2);
  }
  s.pending.emplace_back(line);
}

std::vector<std::string> TakeLogLines() {
  std::vector<std::string> out;
  out.swap(State().pending);
  return out;
}

void SetLogEcho(bool echo) { State().echo = echo; }

}  // namespace fl
