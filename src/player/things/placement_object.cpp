/*
 * Swaps a mesh between its own material and an edit material whose emission colour gives the
 * verdict. Start keeps the original, the two colour calls go through ShowEdit, and SetDefaultColor
 * puts the original back. Without a mesh these calls change nothing.
 */
#include "player/things/placement_object.h"

#include <string>

#include "platform/core/reflection.h"
#include "platform/render/renderer.h"

namespace fl {

void PlacementObject::Start() {
  // Read before any tint: afterwards the mesh would hand back the edit material as its own.
  if (mesh) defaultMaterial = mesh->sharedMaterial();
}

void PlacementObject::SetDefaultColor() {
  if (mesh && defaultMaterial) mesh->SetSharedMaterial(defaultMaterial);
}

void PlacementObject::SetGreenColor() { ShowEdit({0, 1, 0, 1}); }

void PlacementObject::SetRedColor() { ShowEdit({1, 0, 0, 1}); }

void PlacementObject::ShowEdit(const Color& glow) {
  if (!mesh || !editMaterial) return;
  // Carries the thing's own texture over, so it stays recognisable under the glow.
  if (defaultMaterial) editMaterial->mainTexture = defaultMaterial->mainTexture;
  editMaterial->SetColor("_EmissionColor", glow);
  mesh->SetSharedMaterial(editMaterial);
}

}  // namespace fl

using fl::PlacementObject;

FL_REGISTER(PlacementObject) {
  FL_FIELD(mesh);
  // Materials by their names.
  c.Property(
      "defaultMaterial", [](const PlacementObject& p) { return p.defaultMaterial ? p.defaultMaterial->name : ""; },
      [](PlacementObject& p, const std::string& name) { p.defaultMaterial = fl::Material::FindByName(name); });
  c.Property(
      "editMaterial", [](const PlacementObject& p) { return p.editMaterial ? p.editMaterial->name : ""; },
      [](PlacementObject& p, const std::string& name) { p.editMaterial = fl::Material::FindByName(name); });
  FL_OP(SetDefaultColor);
  FL_OP(SetGreenColor);
  FL_OP(SetRedColor);
}
