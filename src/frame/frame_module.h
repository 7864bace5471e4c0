#pragma once
// What the assembly takes from this subsystem. The game frame: the title and loading, the pause screen, the position
// file, the clock and the day lighting.
#include "kit/scene_parts.h"

namespace fl {

void RegisterFrameClasses();

// Its parts of the game scene.
extern const ScenePart kPausePart;
extern const ScenePart kSavePart;

}  // namespace fl
