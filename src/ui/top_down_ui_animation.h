#pragma once
// Bobs its rectangle up and down between where it stands and MoveY, for as long as it lives.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/tween.h"

namespace fl {

class TopDownUIAnimation : public Component {
 public:
  SceneObject* rect = nullptr;
  Ease Type = Ease::InOutSine;
  float MoveY = 0;
  float _duration = 0;

  void OnEnable() override;

 private:
  uint64_t tween_ = 0;
  bool rested_ = false;
  float restY_ = 0;
};

}  // namespace fl
