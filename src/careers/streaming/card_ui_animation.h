#pragma once
// A decoration of the stream card that keeps turning: a full turn of `rot` degrees every `speed`
// seconds, over and over.
#include "platform/core/component.h"

namespace fl {

class CardUIAnimation : public Component {
 public:
  float rot = -360;
  float speed = 4;

  void OnEnable() override;
};

}  // namespace fl
