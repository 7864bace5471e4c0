// The floors and walls darken where furniture stands on them or against them: under the bed and
// the desk, round the foot of the wardrobe, on the wall behind the sofa. Baked once into the
// vertices of the shell when the flat is built, from the boxes of the furniture then in place.
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "assembly/flat.h"
#include "platform/core/object.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace fl::flat {
namespace {

constexpr float kSmallest = 0.2f;  // metres across: smaller things leave no mark
constexpr float kThinnest = 0.1f;  // metres high: marks, rugs and skirting leave none either

bool InADoor(const Flat& f, const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->parent()) {
    if (std::find(f.doors.begin(), f.doors.end(), o) != f.doors.end()) return true;
  }
  return false;
}

// Glass and glowing things leave no shade. A texture's own alpha is not asked for: that would
// draw every picture of the flat when it is built.
bool Solid(const MeshRenderer& r) {
  for (const MaterialPtr& m : r.sharedMaterials()) {
    if (m && (m->unlit || m->transparent || m->color.a < 0.999f)) return false;
  }
  return true;
}

}  // namespace

void ShadeWhereThingsMeet(Flat& f) {
  std::unordered_set<const SceneObject*> shell(f.shell.begin(), f.shell.end());
  std::vector<MeshRenderer*> renderers;
  f.root->GetComponentsInChildren(renderers, false);
  std::vector<WorldBox> things;
  std::vector<MeshRenderer*> receivers;
  for (MeshRenderer* r : renderers) {
    if (!r->mesh()) continue;
    if (shell.count(&r->object())) {
      receivers.push_back(r);
      continue;
    }
    if (!r->castShadows || !Solid(*r) || InADoor(f, r->object())) continue;
    const WorldBox box = BoxAround(*r->mesh(), r->object().WorldMatrix());
    const Vec3 size = box.max - box.min;
    if (size.y < kThinnest || std::max(size.x, size.z) < kSmallest) continue;
    things.push_back(box);
  }
  for (MeshRenderer* r : receivers) ShadeNear(*r->mesh(), r->object().WorldMatrix(), things);
}

}  // namespace fl::flat
