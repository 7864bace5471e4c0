#pragma once
// Lines of commands from a file descriptor (standard input), read as they come. The wait for more
// ends early when the game is asked to stop from outside, so a tool that keeps the input open can
// still end the game with a signal.
#include <string>

namespace fl {

class LineReader {
 public:
  explicit LineReader(int fd) : fd_(fd) {}

  // The next line without its newline; false at the end of the input or on a stop. A last line
  // without a newline still counts.
  bool Next(std::string& line);

 private:
  // Waits for input or a stop; false on a stop or an error of the input.
  bool WaitForInput() const;
  bool TakeLine(std::string& line);

  int fd_;
  std::string pending_;
  bool ended_ = false;
};

}  // namespace fl
