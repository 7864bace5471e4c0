/*
 * Makes materials and finds them again through one table of weak pointers, shared by the whole
 * program. The table keeps no material alive: that is up to whoever holds the shared pointer.
 * Clones stay out of it.
 */
#include "platform/render/material.h"

#include <map>

#include "platform/render/texture.h"

namespace fl {
namespace {

std::map<std::string, std::weak_ptr<Material>, std::less<>>& Named() {
  static std::map<std::string, std::weak_ptr<Material>, std::less<>> named;
  return named;
}

}  // namespace

std::shared_ptr<Material> Material::Create(std::string materialName, Color materialColor) {
  auto made = std::make_shared<Material>();
  made->name = materialName;
  made->color = materialColor;
  Named()[std::move(materialName)] = made;
  return made;
}

std::shared_ptr<Material> Material::FindByName(std::string_view wanted) {
  auto& named = Named();
  auto it = named.find(wanted);
  if (it == named.end()) return nullptr;
  auto live = it->second.lock();
  // Expired entries go only when their name is looked up or made again.
  if (!live) named.erase(it);
  return live;
}

std::shared_ptr<Material> Material::Clone() const { return std::make_shared<Material>(*this); }

void Material::SetColor(std::string_view property, const Color& value) {
  if (property == "_Color") color = value;
  if (property == "_EmissionColor") emissionColor = value;
}

Color Material::GetColor(std::string_view property) const {
  if (property == "_EmissionColor") return emissionColor;
  return color;
}

bool Material::IsTransparent() const {
  // The margin below 1 lets an alpha of 0.9995, say from rounding, still count as opaque.
  return transparent || color.a < 0.999f || (mainTexture && mainTexture->hasAlpha());
}

}  // namespace fl
