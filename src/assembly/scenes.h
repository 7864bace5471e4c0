#pragma once
// The game's two scenes: the launch scene every run begins in, and the game scene in the flat,
// assembled from the parts of every subsystem.

#include <vector>

#include "kit/scene_parts.h"

namespace fl {

void RegisterLaunchScene();
void RegisterGameScene();

// The game scene's manifest: every part once, in build order, the subsystems' parts placed among
// the assembly's own.
std::vector<ScenePart> GameSceneParts();

}  // namespace fl
