#pragma once
// The handle animation of a door: the trigger "handle" presses the handle down and lets it
// spring back.
#include "platform/core/math.h"
#include "player/animator.h"

namespace fl {

class DoorHandle : public Animator {
 public:
  SceneObject* handle = nullptr;
  float pressDegrees = 35;
  float pressSeconds = 0.35f;

  void Start() override;
  void Update() override;

 private:
  Quat rest_{1, 0, 0, 0};
  float elapsed_ = -1;  // negative: at rest
};

}  // namespace fl
