#pragma once
// The game's two scenes: the launch scene every run begins in, and the game scene in the flat,
// assembled from the parts of every subsystem.

#include <vector>

#include "kit/module.h"
#include "kit/scene_parts.h"

namespace fl {

void RegisterLaunchScene();
void RegisterGameScene();

// The game scene's manifest: every part once, in build order, the subsystems' parts placed among
// the assembly's own.
std::vector<ScenePart> GameSceneParts();

// `placed` with every part of `modules` that it leaves out put in just before the part named
// `before` (the input routing, which joins every screen built ahead of it), in module order; at
// the end when there is no such part.
std::vector<ScenePart> WithModuleParts(std::vector<ScenePart> placed, const std::vector<Module>& modules,
                                       std::string_view before);

}  // namespace fl
