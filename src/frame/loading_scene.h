#pragma once
#include <string>

namespace fl {

class SceneObject;
class World;

// A loading screen on its own canvas above everything, hidden until shown; showing it loads
// the scene named levelName.
SceneObject& BuildLoadingScreen(World& world, std::string levelName);

}  // namespace fl
