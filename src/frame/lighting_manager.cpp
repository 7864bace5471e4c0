#include "frame/lighting_manager.h"

#include "frame/lighting_preset.h"
#include "frame/lighting_room_light.h"
#include "platform/core/reflection.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"

namespace fl {
namespace {

Color WithGlow(const Color& base, const Color& glow) {
  return {base.r + glow.r, base.g + glow.g, base.b + glow.b, base.a};
}

}  // namespace

// Midnight points the sun up from below (-90), 06:00 levels it, noon stands it overhead.
void LightingManager::UpdateLighting(float timePercent) {
  if (!Preset) return;
  World& w = world();
  const Camera* camera = Camera::Active(w);
  const Color glow = camera ? RoomLight::GlowAt(w, camera->object().position()) : Color{0, 0, 0, 0};
  RenderSettings::Of(w).ambientLight = WithGlow(Preset->AmbientColor.Evaluate(timePercent), glow);
  if (!DirectionalLight) return;
  DirectionalLight->color = Preset->DirectionalColor.Evaluate(timePercent);
  DirectionalLight->object().SetLocalEulerAngles({timePercent * 360.0f - 90.0f, 170.0f, 0.0f});
}

void LightingManager::Validate() {
  if (!DirectionalLight) DirectionalLight = world().FindObjectOfType<Light>(true);
}

}  // namespace fl

using fl::LightingManager;

FL_REGISTER(LightingManager) {
  FL_FIELD(DirectionalLight);
  FL_FIELD(Preset);
  FL_OP(UpdateLighting);
}
