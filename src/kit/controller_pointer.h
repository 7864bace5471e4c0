#pragma once
// The game's pointer for a controller player: the right stick steers it and A presses it. Every
// scene with buttons hands it to the interface the same way.
namespace fl {

class World;

// On a menu, where the left stick walks nobody, either stick steers.
void UseControllerPointer(World& world, bool eitherStick = false);

}  // namespace fl
