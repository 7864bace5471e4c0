#pragma once
// The upgrade panel: the computer's level and what the next one costs, written when the panel is
// shown and again whenever the level or the language changes.
#include "desktop/shell/desktop_manager.h"
#include "platform/core/component.h"
#include "settings/language_manager.h"

namespace fl {

class Label;
class SceneObject;

class DesktopUpgrade : public Component, public ComputerLevelListener, public LanguageListener {
 public:
  Label* currentLevelText = nullptr;
  Label* UpgradeCostText = nullptr;
  int LEVEL = 1;
  Label* modelText = nullptr;           // what stands on the desk at this level
  SceneObject* topLevelNote = nullptr;  // shown at the highest level

  void OnEnable() override;
  void OnComputerLevelChanged() override { Refresh(); }
  void OnLanguageChanged() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace fl
