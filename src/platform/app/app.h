#pragma once

#include "platform/app/game_hooks.h"

namespace fl {

// The whole program: parses the command line and runs `game` in the chosen mode.
int RunApplication(int argc, char** argv, const GameHooks& game);

}  // namespace fl
