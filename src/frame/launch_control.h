#pragma once
// The title screen: the continue button appears after a short wait and leads to the loading
// screen.
#include "platform/core/component.h"

namespace fl {

class LaunchControl : public Component {
 public:
  SceneObject* ContinueButton = nullptr;
  SceneObject* LoadingStartScreen = nullptr;

  void Start() override;
  void LoadMenu();

 private:
  Routine RevealContinue();
};

}  // namespace fl
