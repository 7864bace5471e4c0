#pragma once
// The walking animation of the first-person camera: while the parameter "Move" is 1 the animated
// point dips at every footfall and sways from foot to foot, and each footfall sends the message
// "FootSteps" to this object, as an animation event would. At rest the point settles back.
#include "platform/core/math.h"
#include "player/animator.h"

namespace fl {

class HeadBob : public Animator {
 public:
  SceneObject* point = nullptr;  // the animated head-bob point
  Vec3 rest{0, 0, 0};            // its local position at rest
  float cycleSeconds = 1.1f;     // two footfalls at speed 1
  float dip = 0.05f;             // how far the head sinks at a footfall
  float sway = 0.025f;           // how far it leans towards the foot
  float blendSeconds = 0.2f;     // from rest to walking and back

  void Update() override;
  float phase() const { return phase_; }

 private:
  void Advance(float dt);
  void Place() const;

  float phase_ = 0;   // 0..1 over one cycle; footfalls at 0.25 and 0.75
  float weight_ = 0;  // 0 at rest, 1 walking
};

}  // namespace fl
