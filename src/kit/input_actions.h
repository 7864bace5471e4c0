#pragma once
// The game's action table: every action the player has, with its keys, buttons and sticks. The
// input routing listens to it; a screen asks the routing for an action by its name.
#include <memory>

namespace fl {

class InputActionAsset;

// The game's action set "InputActions": one map, "Gameplay", for keyboard, mouse and gamepad.
std::unique_ptr<InputActionAsset> MakeInputActions();

}  // namespace fl
