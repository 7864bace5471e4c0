// The paintable walls of the flat (the walls of the main room, tagged "Wall" by the flat): each
// takes the roller's colours, the first of them being its own colour as built, and a paint face a little in front of it
// that only the roller's ray meets, so that what hangs on a wall never keeps the paint off it.
#include <algorithm>
#include <vector>

#include "content/paint_colors.h"
#include "kit/roller_collider_toggle.h"
#include "kit/scene_parts.h"
#include "life/chores/wall_paint.h"
#include "life/life_module.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace fl {
namespace {

constexpr float kPaintReach = 0.06f;  // how far the paint face stands out on either side

// Each block of the wall again, thicker across, a trigger that waits for the roller.
std::vector<Collider*> PaintFaces(SceneObject& wall) {
  std::vector<BoxCollider*> blocks;
  for (const auto& c : wall.components()) {
    if (auto* box = dynamic_cast<BoxCollider*>(c.get()); box && !box->isTrigger) blocks.push_back(box);
  }
  std::vector<Collider*> faces;
  for (const BoxCollider* block : blocks) {
    Vec3 size = block->size;
    const int thin = size.x <= size.y && size.x <= size.z ? 0 : (size.y <= size.z ? 1 : 2);
    size[thin] += 2 * kPaintReach;
    const Vec3 centre = block->center;
    BoxCollider& face = wall.AddComponent<BoxCollider>([&](BoxCollider& b) {
      b.size = size;
      b.center = centre;
      b.isTrigger = true;
    });
    face.SetEnabled(false);
    faces.push_back(&face);
  }
  return faces;
}

void WirePaintPart(SceneParts& parts) {
  SceneObject* flat = parts.Get(key::kFlat);
  if (!flat) return;
  SceneObject* roller = parts.Get(key::kRoller);
  RollerColliderToggle* toggle = roller ? roller->GetComponent<RollerColliderToggle>() : nullptr;
  for (const auto& child : flat->children()) {
    if (!child->CompareTag("Wall")) continue;
    std::vector<Renderer*> rends;
    child->GetComponentsInChildren(rends, true);
    child->AddComponent<WallPaint>([&](WallPaint& w) {
      w.Colors.assign(paint::kColors.begin(), paint::kColors.end());
      if (!rends.empty() && rends.front()->sharedMaterial()) w.Colors[0] = rends.front()->sharedMaterial()->color;
      w.rends = rends;
    });
    const std::vector<Collider*> faces = PaintFaces(*child);
    if (toggle) toggle->_colliders.insert(toggle->_colliders.end(), faces.begin(), faces.end());
  }
}

}  // namespace

const ScenePart kPaintPart{"paint", nullptr, WirePaintPart};
}  // namespace fl
