#pragma once
// Erasing the player's progress from the title screen. The language, volume and sensitivity the
// player chose survive it.
#include "platform/core/component.h"

namespace fl {

class DeleteSaves : public Component {
 public:
  int languageIndex = -1;  // what was kept by the last erase; -1: nothing
  float Volume = -1;
  float Sens = -1;
  SceneObject* DeleteSavesButton = nullptr;

  void OnEnable() override { ShowButtonWhenThereIsProgress(); }
  void Delete();

 private:
  void RememberSettings();
  void ShowButtonWhenThereIsProgress() const;
};

}  // namespace fl
