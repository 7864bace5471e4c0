#pragma once
// The debug log: one sink for every diagnostic line of the game. Lines go to standard error
// and are kept for the driver's `log` command.
#include <string>
#include <string_view>
#include <vector>

namespace fl {

void Log(std::string_view line);

// Lines written since the last call, oldest first.
std::vector<std::string> TakeLogLines();

// Standard error is on by default; tests and benchmarks may silence it.
void SetLogEcho(bool echo);

}  // namespace fl
