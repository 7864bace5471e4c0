#pragma once
// The flat's part of the game scene.
namespace fl {

class Clock;
class SceneParts;
class World;

namespace flat {

struct Flat;

// The whole flat under one root "Flat", with the day's light and clock; what other parts use is
// put into the shared objects: "Flat", "PlayerSpawn", "Bed", "Fridge", "Toilet", "Shower",
// "Computer", "AlarmClock", "WallClock", "Guitar", "DollarStacks", "DayCycle".
void BuildFlatPart(SceneParts& parts);
// Joins the flat to the screens of other parts: the task screens the bed, fridge, toilet and
// shower open, and the clocks on the phone, the sleep screen and the desktop.
void WireFlatPart(SceneParts& parts);

Clock& BuildDaylight(Flat& flat, World& world);

}  // namespace flat
}  // namespace fl
