#pragma once
// The light of the time of day: the ambient colour of the world, and the sun turned across the
// sky and coloured, both from the lighting preset.
#include "platform/core/component.h"

namespace fl {

class Light;
class LightingPreset;

class LightingManager : public Component {
 public:
  Light* DirectionalLight = nullptr;
  LightingPreset* Preset = nullptr;

  void UpdateLighting(float timePercent);
  // Takes the scene's sun when none is set, as checking the scene's values does.
  void Validate();
};

}  // namespace fl
