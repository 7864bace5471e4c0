#pragma once
// The stream's finish screen fades its backdrop in, and only then shows the totals panel.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace fl {

class Image;

class DarEzidoTotal : public Component {
 public:
  static constexpr float kFadeSeconds = 0.15f;

  Image* backgroundImage = nullptr;
  Color BackgroundNullColor{0, 0, 0, 0};
  Color BackgroundColor{0, 0, 0, 0.8f};
  SceneObject* TotalScreen = nullptr;

  void OnEnable() override;
  void OnComplete();
};

}  // namespace fl
