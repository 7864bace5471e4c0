#pragma once
// Scrolls a list back to its top a moment after it is shown.
#include "platform/core/component.h"

namespace fl {

class ScrollTopOnShow : public Component {
 public:
  SceneObject* rect = nullptr;  // the scrolled content

  static constexpr float kDelaySeconds = 0.1f;  // game time

  void OnEnable() override;
  void Delayed();
};

}  // namespace fl
