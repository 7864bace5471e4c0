#pragma once
// The whole game as the engine runs it: its classes, scenes, driver commands and assets.
#include <vector>

#include "kit/module.h"
#include "platform/app/game_hooks.h"

namespace fl {

GameHooks FlatlifeGame();

// Every subsystem of the game, once each, in the order their classes register.
const std::vector<Module>& GameModules();

}  // namespace fl
