#pragma once
// What the assembly takes from this subsystem. The life simulation: the needs, the fridge and the chores of the flat.
#include "kit/module.h"
#include "kit/scene_parts.h"

namespace fl {

void RegisterLifeClasses();

// Its parts of the game scene.
extern const ScenePart kNeedsPart;
extern const ScenePart kDirtPart;
extern const ScenePart kPaintPart;
extern const ScenePart kFridgePart;
extern const ScenePart kToiletPart;
extern const ScenePart kWashingPart;
extern const ScenePart kSleepPart;

// All of it, for the assembly: its classes, its parts of the game scene, its commands, its hooks.
Module LifeModule();

}  // namespace fl
