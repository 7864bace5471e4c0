#pragma once
// The game's pointer for a controller player: the right stick steers it and A presses it. Every
// scene with buttons hands it to the interface the same way.
namespace fl {

class World;

void UseControllerPointer(World& world);

}  // namespace fl
