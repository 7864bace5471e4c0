#include "frame/lighting_manager.h"

#include "frame/lighting_preset.h"
#include "platform/core/reflection.h"
#include "platform/render/light.h"

namespace fl {

// Midnight points the sun up from below (-90), 06:00 levels it, noon stands it overhead.
void LightingManager::UpdateLighting(float timePercent) {
  if (!Preset) return;
  RenderSettings::Of(world()).ambientLight = Preset->AmbientColor.Evaluate(timePercent);
  if (!DirectionalLight) return;
  DirectionalLight->color = Preset->DirectionalColor.Evaluate(timePercent);
  DirectionalLight->object().SetLocalEulerAngles({timePercent * 360.0f - 90.0f, 170.0f, 0.0f});
}

void LightingManager::Validate() {
  if (DirectionalLight) return;
  // The lamps are lights too; the sun is the first directional one.
  for (Light* l : world().FindObjectsOfType<Light>(true)) {
    if (l->type == LightType::Directional) {
      DirectionalLight = l;
      return;
    }
  }
}

}  // namespace fl

using fl::LightingManager;

FL_REGISTER(LightingManager) {
  FL_FIELD(DirectionalLight);
  FL_FIELD(Preset);
  FL_OP(UpdateLighting);
}
