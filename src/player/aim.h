#pragma once
// Bringing the player to a thing of the flat: a place to stand within reach of it, and the view
// turned to its centre, so that the action ray rests on it.
#include <string>

namespace fl {

class Controller;
class SceneObject;

// Stands the player where the action ray meets target (where it stands now if it can) and turns
// the view to it. Returns "" or why that cannot be; the player is then left where it was.
std::string AimAt(Controller& player, SceneObject& target);

}  // namespace fl
