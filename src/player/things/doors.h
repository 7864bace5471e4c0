#pragma once
// A door that the action input swings open or shut: the leaf turns towards the other pose at its
// own speed, and a new action waits until the turn has ended.
#include "platform/core/component.h"

namespace fl {

class AudioClip;
class Animator;

class Doors : public Component {
 public:
  float speed = 90;  // degrees per second
  bool isOpened = false;
  bool avalible = true;
  SceneObject* Open = nullptr;
  SceneObject* Close = nullptr;
  SceneObject* DoorTarget = nullptr;
  Animator* animator = nullptr;
  AudioClip* handleClip = nullptr;

  void Action();

 private:
  Routine Turn();
};

}  // namespace fl
