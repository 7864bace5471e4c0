#pragma once
// What the assembly takes from this subsystem. Player control: the input routing, the first-person controller, the tool
// wheel and the things of the flat the player uses.
#include <string_view>

#include "kit/module.h"
#include "kit/scene_parts.h"
#include "platform/core/math.h"

namespace fl {

class AudioSource;

void RegisterPlayerClasses();

// Its parts of the game scene.
extern const ScenePart kPlayerPart;
extern const ScenePart kInputPart;
extern const ScenePart kSelectorPart;

// What the player meets in the flat: each puts on an object the flat has built and shaped what the
// player uses it by, with the thing's own sound.
// A door leaf that the action swings between its open and closed poses at `speed` degrees a
// second, pressing its handle as it starts.
void FitDoor(SceneObject& leaf, SceneObject& handle, SceneObject& open, SceneObject& closed, float speed);
// A light switch that shows the lamps under `on` or under `off`, starting with them off.
void FitLightSwitch(SceneObject& plate, SceneObject& on, SceneObject& off);
// A thing that plays `clip` from its source when used (the kitchen tap); quick presses overlap.
void FitSoundOnUse(SceneObject& thing, AudioSource& source, std::string_view clip);
// The guitar: used, it plays its tune from its source once.
void FitGuitar(SceneObject& guitar, AudioSource& source);
// The player stays inside the box from `insideMin` to `insideMax` (the outer walls, floor to
// ceiling); where they stand now is the start a lost player goes back to.
void KeepPlayerInside(SceneObject& player, const Vec3& insideMin, const Vec3& insideMax);

// Adds the `aim` and `use` commands to the driver.
void AddPlayerDriverCommands();

// All of it, for the assembly: its classes, its parts of the game scene, its commands, its hooks.
Module PlayerModule();

}  // namespace fl
