#pragma once
// The upgrade panel: the computer's level and what the next one costs, read each time the panel
// is shown.
#include "platform/core/component.h"

namespace fl {

class Label;
class SceneObject;

class DesktopUpgrade : public Component {
 public:
  Label* currentLevelText = nullptr;
  Label* UpgradeCostText = nullptr;
  int LEVEL = 1;
  Label* modelText = nullptr;           // what stands on the desk at this level
  SceneObject* topLevelNote = nullptr;  // shown at the highest level

  void OnEnable() override;
};

}  // namespace fl
