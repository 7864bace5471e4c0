#pragma once
// A button that clicks and dips to 85 % when pressed, then grows back.
#include <cstdint>

#include "platform/core/component.h"

namespace fl {

class ButtonTween : public Component {
 public:
  float _duration = 0;
  float _delay = 0;

  void OnPointerClick(const PointerEvent&) override;
  void OnComplete();

 private:
  uint64_t tween_ = 0;
};

}  // namespace fl
