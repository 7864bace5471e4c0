#pragma once
// One alert box: it unfolds, runs its time bar down over five seconds, folds away and goes back
// to the pool.
#include <cstdint>
#include <functional>

#include "platform/core/component.h"
#include "platform/core/tween.h"

namespace fl {

class Image;

class AlertTween : public Component {
 public:
  float _duration = 0;
  float _delay = 0;
  SceneObject* DisableTransform = nullptr;  // where a closed box waits for its next alert
  Image* timeImg = nullptr;
  float timer = 0;
  Ease inType = Ease::Linear;
  Ease outType = Ease::Linear;

  void OnEnable() override;
  void OnClose();
  void OnComplete();
  void OnCompleteClosing();
  Routine Rate();

 private:
  void FoldTo(float height, Ease ease, std::function<void()> done);

  uint64_t tween_ = 0;
  RoutineHandle countdown_;
};

}  // namespace fl
