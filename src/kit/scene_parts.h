#pragma once
// The game scene is assembled from parts, one per subsystem (the heads-up display, the pause
// screen, the flat, the phone, ...). Each part registers itself from its own folder; the scene
// runs every build step in order, then every wiring step, so a part can refer to objects that a
// later part makes.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/world.h"

namespace fl {

// What the parts share while a scene is built: well-known objects by name (the HUD canvas, the
// "UserInterface" root, the player, ...). A part that makes one of them puts it here.
class SceneParts {
 public:
  explicit SceneParts(World& world) : world_(world) {}
  World& world() { return world_; }
  void Put(std::string key, SceneObject& object) { objects_[std::move(key)] = &object; }
  SceneObject* Get(std::string_view key) const;
  template <class T>
  T* GetComponent(std::string_view key) const {
    SceneObject* o = Get(key);
    return o ? o->GetComponent<T>() : nullptr;
  }

 private:
  World& world_;
  std::map<std::string, SceneObject*, std::less<>> objects_;
};

struct ScenePart {
  int order = 0;  // lower builds first
  std::function<void(SceneParts&)> build;
  std::function<void(SceneParts&)> wire;  // may be empty
};

// Registers a part of the scene `scene` under a unique part name.
void RegisterScenePart(std::string scene, std::string part, ScenePart steps);
// Registers `scene` as a scene made of its parts.
void RegisterSceneOfParts(std::string scene);

}  // namespace fl
