#include "kit/scene_parts.h"

#include <algorithm>
#include <vector>

namespace fl {
namespace {

using PartList = std::map<std::string, ScenePart>;

std::map<std::string, PartList, std::less<>>& Parts() {
  static std::map<std::string, PartList, std::less<>> parts;
  return parts;
}

void BuildFromParts(World& world, const std::string& scene) {
  std::vector<const ScenePart*> ordered;
  for (const auto& [name, part] : Parts()[scene]) ordered.push_back(&part);
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const ScenePart* a, const ScenePart* b) { return a->order < b->order; });
  SceneParts shared(world);
  for (const ScenePart* p : ordered) {
    if (p->build) p->build(shared);
  }
  for (const ScenePart* p : ordered) {
    if (p->wire) p->wire(shared);
  }
}

}  // namespace

SceneObject* SceneParts::Get(std::string_view key) const {
  auto it = objects_.find(key);
  return it == objects_.end() ? nullptr : it->second;
}

void RegisterScenePart(std::string scene, std::string part, ScenePart steps) {
  Parts()[std::move(scene)][std::move(part)] = std::move(steps);
}

void RegisterSceneOfParts(std::string scene) {
  RegisterScene(scene, [scene](World& world) { BuildFromParts(world, scene); });
}

}  // namespace fl
