#include "platform/render/light.h"

#include "platform/core/enabled_list.h"
#include "platform/core/reflection.h"
#include "platform/render/world_slot.h"

namespace fl {
namespace {

EnabledList<Light>& EnabledLights() {
  static EnabledList<Light> lights;
  return lights;
}

}  // namespace

Light::~Light() { EnabledLights().Leave(*this); }

void Light::OnEnable() { EnabledLights().Join(*this); }

void Light::OnDisable() { EnabledLights().Leave(*this); }

Light* Light::Main(World& w) {
  Light* best = nullptr;
  for (Light* l : EnabledLights().members()) {
    if (&l->world() != &w || !l->isActiveAndEnabled()) continue;
    if (!best || l->intensity > best->intensity) best = l;
  }
  return best;
}

Vec3 Light::direction() const { return glm::normalize(object().rotation() * kForward); }

RenderSettings& RenderSettings::Of(World& w) { return WorldSlot<RenderSettings>(w, "render-settings"); }

RenderSettings& RenderSettings::Current() { return Of(World::Current()); }

}  // namespace fl

using fl::Light;

FL_REGISTER(Light) {
  FL_FIELD(color);
  FL_FIELD(intensity);
}
