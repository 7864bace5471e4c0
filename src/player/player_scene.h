#pragma once
// The player's part of the game scene: the capsule with its camera, the crosshair on the
// heads-up display and the desktop controls.
namespace fl {

class SceneParts;

// Stands the player at the shared "PlayerSpawn" (the origin without one) and puts "Player",
// "Controller", "Camera" and "Crosshair".
void BuildPlayerPart(SceneParts& parts);
// Hands the on-screen stick and touch field of "JoySticks" to the controller.
void WirePlayerPart(SceneParts& parts);

}  // namespace fl
