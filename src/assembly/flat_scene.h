#pragma once
// The flat's part of the game scene.
namespace fl {

class SceneParts;
struct ScenePart;

namespace flat {

// The whole flat under one root "Flat", with the day's light and clock; what other parts use is
// put into the shared objects: "Flat", "PlayerSpawn", "Bed", "Fridge", "Toilet", "Shower",
// "Computer", "AlarmClock", "WallClock", "Guitar", "DollarStacks", "DayCycle".
void BuildFlatPart(SceneParts& parts);
// Joins the flat to the screens of other parts: the clocks on the phone.
void WireFlatPart(SceneParts& parts);
// The flat's part of the game scene: BuildFlatPart, then WireFlatPart.
extern const ScenePart kFlatPart;

}  // namespace flat
}  // namespace fl
