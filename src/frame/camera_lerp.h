#pragma once
// A camera that, each time it is switched on, glides from where it stands into its parent's
// origin and orientation.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace fl {

class CameraLerp : public Component {
 public:
  SceneObject* StartPosition = nullptr;
  float speed = 1;
  Vec3 DefaultPos{0, 0, 0};
  Quat DefaultRot{1, 0, 0, 0};

  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;
};

}  // namespace fl
