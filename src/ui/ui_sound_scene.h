#pragma once
namespace fl {

class SceneObject;
class World;

// The shared player of interface sounds, with its pool; every scene has one.
SceneObject& BuildUiSoundPlayer(World& world);

}  // namespace fl
