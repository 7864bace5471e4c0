/*
 * Keeps what a drawn object needs besides its transform: a list of materials, and a mesh reached
 * through the object's MeshFilter. Mesh renderers enter a shared list when enabled and leave it
 * when disabled or destroyed, and the scene pass walks that list. Materials are shared until
 * someone asks to change one, at which point the first is cloned. The registrations at the end
 * expose the colour, the material name and the shadow switch by name.
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/core/enabled_list.h"
#include "platform/core/reflection.h"

namespace fl {
namespace {

// Built on first use, so it does not depend on the order in which static objects are set up.
EnabledList<MeshRenderer>& EnabledMeshRenderers() {
  static EnabledList<MeshRenderer> renderers;
  return renderers;
}

}  // namespace

// Leaves here as well as in OnDisable, so the list keeps no pointer to a destroyed renderer.
MeshRenderer::~MeshRenderer() { EnabledMeshRenderers().Leave(*this); }

void MeshRenderer::OnEnable() { EnabledMeshRenderers().Join(*this); }

void MeshRenderer::OnDisable() { EnabledMeshRenderers().Leave(*this); }

const std::vector<MeshRenderer*>& MeshRenderer::Enabled() { return EnabledMeshRenderers().members(); }

void Renderer::SetSharedMaterial(MaterialPtr m) {
  if (materials_.empty()) {
    materials_.push_back(std::move(m));
  } else {
    materials_.front() = std::move(m);
  }
  // The new material belongs to others too, so the next material() call must clone it before
  // handing it out.
  ownsFirst_ = false;
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> list) {
  materials_ = std::move(list);
  ownsFirst_ = false;
}

// Makes sure there is a first material, then clones it unless this renderer already owns its copy.
// Later calls return that same copy until a shared material is set again.
Material& Renderer::material() {
  if (materials_.empty() || !materials_.front()) {
    SetSharedMaterial(Material::Create("Default"));
  }
  if (!ownsFirst_) {
    materials_.front() = materials_.front()->Clone();
    ownsFirst_ = true;
  }
  return *materials_.front();
}

Color Renderer::color() const {
  const MaterialPtr m = sharedMaterial();
  return m ? m->color : Color{};
}

std::string Renderer::materialName() const {
  const MaterialPtr m = sharedMaterial();
  return m ? m->name : std::string();
}

// A name that is not found leaves the current material in place.
std::string Renderer::SetMaterialByName(const std::string& wanted) {
  MaterialPtr found = Material::FindByName(wanted);
  if (!found) return "no material named " + wanted;
  SetSharedMaterial(std::move(found));
  return {};
}

void MeshRenderer::SetMesh(MeshPtr m) {
  MeshFilter* filter = object().GetComponent<MeshFilter>();
  if (!filter) filter = &object().AddComponent<MeshFilter>();
  filter->mesh = std::move(m);
}

Mesh* MeshRenderer::mesh() const {
  const MeshFilter* filter = object().GetComponent<MeshFilter>();
  return filter ? filter->mesh.get() : nullptr;
}

// Leaves centre and radius untouched when it returns false.
bool MeshRenderer::WorldBounds(Vec3& centre, float& radius) const {
  const Mesh* m = mesh();
  if (!m || m->indices.empty()) return false;
  const Mat4 world = object().WorldMatrix();
  const Vec3 localCentre = (m->boundsMin() + m->boundsMax()) * 0.5f;
  const Vec3 half = (m->boundsMax() - m->boundsMin()) * 0.5f;
  centre = Vec3(world * Vec4(localCentre, 1));
  // The longest model axis scales the whole sphere, so uneven scaling still fits inside: half
  // extents (1, 1, 1) with scale (1, 3, 1) give a radius of 1.73 * 3, about 5.2.
  const float stretch =
      std::max({glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))});
  radius = glm::length(half) * stretch;
  return true;
}

}  // namespace fl

using fl::MeshFilter;
using fl::MeshRenderer;
using fl::Renderer;

FL_REGISTER(Renderer) {
  c.Property(
      "color", [](const Renderer& r) { return r.color(); }, [](Renderer& r, const fl::Color& v) { r.SetColor(v); });
  c.CheckedProperty(
      "material", [](const Renderer& r) { return r.materialName(); },
      [](Renderer& r, const std::string& name) { return r.SetMaterialByName(name); });
  FL_FIELD(castShadows);
}

FL_REGISTER(MeshFilter) {}

FL_REGISTER(MeshRenderer) { c.Base<Renderer>(); }
