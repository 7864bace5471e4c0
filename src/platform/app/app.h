#pragma once

namespace fl {

// The whole program: parses the command line and runs the game in the chosen mode.
int RunApplication(int argc, char** argv);

}  // namespace fl
