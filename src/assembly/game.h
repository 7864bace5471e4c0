#pragma once
// The whole game as the engine runs it: its classes, scenes, driver commands and assets.
#include "platform/app/game_hooks.h"

namespace fl {

GameHooks FlatlifeGame();

}  // namespace fl
