#pragma once
// What the assembly takes from this subsystem. The careers: the short-clip app on the phone.
#include "kit/scene_parts.h"

namespace fl {

void RegisterCareersClasses();

// Its parts of the game scene.
extern const ScenePart kClipsPart;

}  // namespace fl
