#pragma once
// What the assembly takes from this subsystem. Money and notices: the bank and the alerts.
#include "kit/scene_parts.h"

namespace fl {

void RegisterMoneyClasses();

// Its parts of the game scene.
extern const ScenePart kAlertsPart;
extern const ScenePart kBankPart;

// Adds the `alerts` command to the driver.
void AddMoneyDriverCommands();

}  // namespace fl
