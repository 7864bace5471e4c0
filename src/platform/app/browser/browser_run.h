#pragma once
// The game in a web page: the browser calls each frame, the page reaches the driver through
// `flatlife_command`, and the data folder lives in the browser's storage.
#include "platform/app/game_hooks.h"
#include "platform/app/options.h"

namespace fl {

// Starts the game and hands the frames to the browser; returns at once, the page plays on.
int RunInBrowser(const AppOptions& options, const GameHooks& game);

}  // namespace fl
