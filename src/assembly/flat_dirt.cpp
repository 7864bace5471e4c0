// Dirt spots on the floors: the player treads them in and sweeps them away. Each is a trigger
// that knows who walks over it, and its own stain whose colour shows how dirty it is.
#include <string>

#include "assembly/flat.h"
#include "kit/flat_build.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace fl::flat {
namespace {

struct SpotPlan {
  const char* name;
  Vec3 at;
  float size;
};

constexpr SpotPlan kSpots[] = {
    {"DirtSpotLiving", {2.1f, 0, 2.7f}, 0.6f},   {"DirtSpotDesk", {3.9f, 0, 5.6f}, 0.5f},
    {"DirtSpotKitchen", {2.3f, 0, 1.2f}, 0.55f}, {"DirtSpotHall", {7.4f, 0, 2.6f}, 0.6f},
    {"DirtSpotBath", {7.4f, 0, 5.1f}, 0.5f},
};

}  // namespace

void BuildDirt(Flat& f) {
  for (const SpotPlan& plan : kSpots) {
    MaterialPtr stain = Surface(std::string("Flat") + plan.name, Color::FromBytes(92, 72, 52), "DirtSpot");
    stain->transparent = true;
    SceneObject& spot =
        Shape(*f.root, plan.name, meshes::Plane({plan.size, plan.size}), plan.at + Vec3(0, 0.004f, 0), stain);
    BoxCollider& trigger = Collide(spot, {plan.size, 0.1f, plan.size}, {0, 0.05f, 0});
    trigger.isTrigger = true;
    spot.SetTag("Dirt");
  }
}

}  // namespace fl::flat
