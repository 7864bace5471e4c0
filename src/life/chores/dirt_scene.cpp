// The dirt spots of the flat: the flat lays them on its floors, with one more here in the doorway
// to the hallway, where every walk brings dirt in; each gets its levels of dirt.
#include <array>
#include <string_view>

#include "kit/flat_build.h"
#include "kit/scene_parts.h"
#include "life/chores/dirtiness.h"
#include "life/life_module.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace fl {
namespace {

constexpr std::string_view kSpotPrefix = "DirtSpot";
constexpr Vec3 kDoorway{5.45f, 0.004f, 1.65f};
constexpr float kDoorwaySize = 0.55f;

// Clean is the floor itself; each level darker and more solid.
constexpr std::array<Color, 4> kLevels = {
    Color::FromBytes(96, 76, 56, 0),
    Color::FromBytes(104, 84, 60, 95),
    Color::FromBytes(92, 72, 50, 170),
    Color::FromBytes(78, 58, 40, 235),
};

void BuildDoorwaySpot(SceneObject& flat) {
  MaterialPtr stain = flat::Surface("FlatDirtSpotDoorway", kLevels.back(), "DirtSpot");
  stain->transparent = true;
  SceneObject& spot =
      flat::Shape(flat, "DirtSpotDoorway", meshes::Plane({kDoorwaySize, kDoorwaySize}), kDoorway, stain);
  flat::Collide(spot, {kDoorwaySize, 0.1f, kDoorwaySize}, {0, 0.05f, 0}).isTrigger = true;
  spot.SetTag("Dirt");
}

bool IsSpot(const SceneObject& o) {
  return o.name().starts_with(kSpotPrefix) && o.GetComponent<MeshRenderer>() && o.GetComponent<Collider>();
}

void BuildDirtPart(SceneParts& parts) {
  SceneObject* flat = parts.Get(key::kFlat);
  if (!flat) return;
  BuildDoorwaySpot(*flat);
  for (const auto& child : flat->children()) {
    if (!IsSpot(*child)) continue;
    MeshRenderer* mesh = child->GetComponent<MeshRenderer>();
    child->AddComponent<Dirtiness>([mesh](Dirtiness& d) {
      d.DirtinessColor.assign(kLevels.begin(), kLevels.end());
      d.mesh = mesh;
    });
  }
}

}  // namespace

const ScenePart kDirtPart{"dirt", BuildDirtPart, nullptr};
}  // namespace fl
