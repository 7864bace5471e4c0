/*
 * Builds a registered scene by running its parts over one board that lives only for that build,
 * while failed lookups gather in a list that outlives it.
 */
#include "kit/scene_parts.h"

#include "platform/core/log.h"

namespace fl {
namespace {

std::vector<std::string>& Faults() {
  static std::vector<std::string> faults;
  return faults;
}

void BuildFromParts(World& world, const std::string& scene, const std::vector<ScenePart>& parts) {
  SceneParts board(world, scene);
  for (const ScenePart& p : parts) {
    board.BeginPart(p.name);
    if (p.build) p.build(board);
  }
  // A second loop, because wiring may ask for objects put by any part's build step; merged into
  // the first, lookups of later parts would fail.
  for (const ScenePart& p : parts) {
    board.BeginPart(p.name);
    if (p.wire) p.wire(board);
  }
}

}  // namespace

SceneObject* SceneParts::Get(SceneKey key) const {
  auto it = objects_.find(key.name);
  if (it != objects_.end()) return it->second;
  std::string fault =
      scene_ + ": part " + std::string(part_) + " asks for " + std::string(key.name) + ", which no part put";
  Log("flatlife: " + fault);
  Faults().push_back(std::move(fault));
  return nullptr;
}

void RegisterSceneOfParts(std::string scene, std::vector<ScenePart> parts) {
  RegisterScene(scene, [scene, parts = std::move(parts)](World& world) { BuildFromParts(world, scene, parts); });
}

const std::vector<std::string>& SceneWiringFaults() { return Faults(); }

}  // namespace fl
