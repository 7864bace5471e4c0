#pragma once
#include <memory>

namespace fl {

class InputActionAsset;

// The game's action set "InputActions": one map, "Gameplay", for keyboard, mouse and gamepad.
std::unique_ptr<InputActionAsset> MakeInputActions();

}  // namespace fl
