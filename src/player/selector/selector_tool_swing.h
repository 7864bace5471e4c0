#pragma once
// The stroke of a tool in hand: when its trigger fires, the broom sweeps across the view or the
// roller runs up and down once, then the tool settles back where it was held.
#include <string>

#include "platform/core/math.h"
#include "player/animator.h"

namespace fl {

class ToolSwing : public Animator {
 public:
  std::string trigger;          // "broom" or "roll"
  Vec3 reach{0, 0, 0};          // the furthest the tool moves from its rest, in its parent's space
  Vec3 turn{0, 0, 0};           // and the furthest it turns, in degrees
  float strokeSeconds = 0.35f;  // game time

  void Awake() override;
  void OnDisable() override;
  void Update() override;
  bool stroking() const { return elapsed_ >= 0; }

 private:
  void Place(float amount) const;

  Vec3 restPosition_{0, 0, 0};
  Vec3 restAngles_{0, 0, 0};
  float elapsed_ = -1;  // negative: at rest
};

}  // namespace fl
