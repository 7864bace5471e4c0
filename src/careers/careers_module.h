#pragma once
// What the assembly takes from this subsystem: the careers that earn money online.
#include "kit/scene_parts.h"

namespace fl {

void RegisterCareersClasses();

// Its parts of the game scene, after the desktop parts whose windows they fill.
extern const ScenePart kZuzUrurPart;

}  // namespace fl
