#pragma once
// What the assembly takes from this subsystem. Player control: the input routing, the first-person controller, the tool
// wheel and the things of the flat the player uses.
#include "kit/module.h"
#include "kit/scene_parts.h"

namespace fl {

void RegisterPlayerClasses();

// Its parts of the game scene.
extern const ScenePart kPlayerPart;
extern const ScenePart kInputPart;
extern const ScenePart kSelectorPart;

// Adds the `aim` and `use` commands to the driver.
void AddPlayerDriverCommands();

// All of it, for the assembly: its classes, its parts of the game scene, its commands, its hooks.
Module PlayerModule();

}  // namespace fl
