/*
 * Turns bytes from a file descriptor into lines, blocking until there is a line, the input ends or
 * a stop is requested. Next hands out lines already in pending_ before it reads more.
 */
#include "platform/app/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/app/stop_signal.h"

namespace fl {

bool LineReader::TakeLine(std::string& line) {
  const auto end = pending_.find('\n');
  if (end == std::string::npos) return false;
  line.assign(pending_, 0, end);
  pending_.erase(0, end + 1);
  return true;
}

bool LineReader::WaitForInput() const {
  pollfd waits[2] = {{fd_, POLLIN, 0}, {StopSignalFd(), POLLIN, 0}};
  const nfds_t count = StopSignalFd() >= 0 ? 2 : 1;
  while (!StopRequested()) {
    // The wait has no timeout, so the stop descriptor is what wakes it when no input comes.
    if (::poll(waits, count, -1) >= 0) return !StopRequested();
    if (errno != EINTR) return false;
  }
  return false;
}

bool LineReader::Next(std::string& line) {
  while (!StopRequested()) {
    if (TakeLine(line)) return true;
    if (ended_) {
      if (pending_.empty()) return false;
      // A last line without a line break still counts: "a\nb" gives "a", then "b".
      line = std::move(pending_);
      pending_.clear();
      return true;
    }
    if (!WaitForInput()) return false;
    char buffer[4096];
    const ssize_t got = ::read(fd_, buffer, sizeof buffer);
    if (got > 0) {
      pending_.append(buffer, static_cast<size_t>(got));
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
      ended_ = true;
    }
  }
  return false;
}

}  // namespace fl
