#pragma once
// Erasing the player's progress from the title screen, once the player has said yes to the
// question it asks first (cancel is the choice at hand). The language, volume and sensitivity the
// player chose survive it.
#include "platform/core/component.h"

namespace fl {

class DeleteSaves : public Component {
 public:
  int languageIndex = -1;  // what was kept by the last erase; -1: nothing
  float Volume = -1;
  float Sens = -1;
  SceneObject* DeleteSavesButton = nullptr;
  SceneObject* EraseQuestion = nullptr;  // "Erase all your progress?", with cancel and erase

  void OnEnable() override { ShowButtonWhenThereIsProgress(); }
  void AskDelete();
  void CancelDelete();
  void Delete();

 private:
  void RememberSettings();
  void ShowButtonWhenThereIsProgress() const;
};

}  // namespace fl
