#pragma once
// Names the transform whose world pose the position file keeps: the player's.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace fl {

class SaveUnit : public Component {
 public:
  SceneObject* PLAYER = nullptr;
  SceneObject* zoraRezar = nullptr;  // the clips app; not part of the file

  Vec3 GetPlayerPosition() const;
  Quat GetPlayerRotation() const;
  void SetPlayerPositionAndRotation(Vec3 _position, Quat _rotation);
};

}  // namespace fl
