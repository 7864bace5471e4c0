#pragma once
// A light switch: each action flips the light, swapping what shows when it is on for what shows
// when it is off.
#include "platform/core/component.h"

namespace fl {

class AudioClip;

class LightSwitchers : public Component {
 public:
  bool active = false;
  SceneObject* ActiveLightObjects = nullptr;
  SceneObject* UnactiveLightObjects = nullptr;
  AudioClip* switcherClip = nullptr;

  void Action();
};

}  // namespace fl
