#pragma once
// A panel that pops open from nothing each time it is shown and shrinks away when closed.
#include <cstdint>

#include "platform/core/component.h"

namespace fl {

class ScaleTween : public Component {
 public:
  float _duration = 0;
  float _delay = 0;

  void OnEnable() override;
  void OnClose();  // also the object message "OnClose"
  void OnCompleteClosing();

 private:
  uint64_t tween_ = 0;
};

}  // namespace fl
