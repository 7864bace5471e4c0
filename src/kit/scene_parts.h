#pragma once
// A scene assembled from parts, one per subsystem (the heads-up display, the pause screen, the
// flat, the phone, ...). The scene's manifest lists its parts once, in build order; the scene
// runs every build step in that order, then every wiring step, so a part can refer to objects
// that a later part makes.
//
// Parts meet on a board of well-known objects under the keys of kit/scene_keys.h. A part that
// asks for a key no part put is a wiring fault: it is logged, kept in SceneWiringFaults() and
// fails the scene tests.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "kit/scene_keys.h"
#include "platform/core/world.h"

namespace fl {

class SceneParts {
 public:
  explicit SceneParts(World& world, std::string scene) : world_(world), scene_(std::move(scene)) {}
  World& world() { return world_; }
  void Put(SceneKey key, SceneObject& object) { objects_[key.name] = &object; }
  // The object put under `key`; nullptr, logged as a wiring fault, when no part put it.
  SceneObject* Get(SceneKey key) const;
  template <class T>
  T* GetComponent(SceneKey key) const {
    SceneObject* o = Get(key);
    return o ? o->GetComponent<T>() : nullptr;
  }
  void BeginPart(std::string_view part) { part_ = part; }

 private:
  World& world_;
  std::string scene_;
  std::string_view part_;
  std::map<std::string_view, SceneObject*, std::less<>> objects_;
};

struct ScenePart {
  const char* name;
  void (*build)(SceneParts&);  // may be null
  void (*wire)(SceneParts&);   // may be null
};

// Registers `scene` as the scene made of `parts`, built in the order given.
void RegisterSceneOfParts(std::string scene, std::vector<ScenePart> parts);

// Every "scene: part asks for key" fault met since the program started.
const std::vector<std::string>& SceneWiringFaults();

}  // namespace fl
