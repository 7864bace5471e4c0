#pragma once
// Hides the on-screen joystick and touch field for as long as its object is up: screens the
// player must not walk away from carry it.
#include "platform/core/component.h"

namespace fl {

class OnScreenControlsHider : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace fl
