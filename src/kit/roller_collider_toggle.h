#pragma once
// Colliders that only count while their object is active: on the roller, the paint faces of the
// walls, which reach past what hangs on them but must not catch the hand's ray.
#include <vector>

#include "platform/core/component.h"

namespace fl {

class Collider;

class RollerColliderToggle : public Component {
 public:
  std::vector<Collider*> _colliders;

  void OnEnable() override { SetAll(true); }
  void OnDisable() override { SetAll(false); }

 private:
  void SetAll(bool enabled) const;
};

}  // namespace fl
