#pragma once
// The game's two scenes: the launch scene every run begins in, and the game scene in the flat,
// assembled from the parts of every subsystem.

namespace fl {

void RegisterLaunchScene();
void RegisterGameScene();

}  // namespace fl
