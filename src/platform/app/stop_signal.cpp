#include "platform/app/stop_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace fl {
namespace {

volatile std::sig_atomic_t gStopRequested = 0;
int gWake[2] = {-1, -1};  // read end, write end

// Only what is safe in a signal handler: a flag and one write to a non-blocking pipe.
extern "C" void OnStopSignal(int) {
  gStopRequested = 1;
  const int saved = errno;
  if (gWake[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(gWake[1], &byte, 1);
  }
  errno = saved;
}

}  // namespace

void CatchStopSignals() {
  if (gWake[0] < 0 && ::pipe2(gWake, O_NONBLOCK | O_CLOEXEC) != 0) gWake[0] = gWake[1] = -1;
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGINT, &action, nullptr);
}

bool StopRequested() { return gStopRequested != 0; }

int StopSignalFd() { return gWake[0]; }

}  // namespace fl
