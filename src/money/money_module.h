#pragma once
// What the assembly takes from this subsystem. Money and notices: the bank, the alerts and the
// slot machine.
#include "kit/module.h"
#include "kit/scene_parts.h"

namespace fl {

void RegisterMoneyClasses();

// Its parts of the game scene.
extern const ScenePart kAlertsPart;
extern const ScenePart kBankPart;
// The slot machine in the casino window; after the desktop's parts, which make the window.
extern const ScenePart kCasinoPart;

// Adds the `alerts` command to the driver.
void AddMoneyDriverCommands();

// All of it, for the assembly: its classes, its parts of the game scene, its commands, its hooks.
Module MoneyModule();

}  // namespace fl
