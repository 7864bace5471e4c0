#pragma once
// The title screen: the continue button appears after a short wait and leads to the loading
// screen. A controller player points at the title's buttons with either stick and presses them
// with A, as on every screen of the game, until the loading screen is up.
#include "platform/core/component.h"

namespace fl {

class LaunchControl : public Component {
 public:
  SceneObject* ContinueButton = nullptr;
  SceneObject* LoadingStartScreen = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void LoadMenu();

 private:
  Routine RevealContinue();
};

}  // namespace fl
