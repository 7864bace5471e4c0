#pragma once
// A thing that just makes its sound when used; quick presses overlap.
#include "platform/core/component.h"

namespace fl {

class AudioClip;
class AudioSource;

class PlaySoundByAction : public Component {
 public:
  AudioSource* aSource = nullptr;
  AudioClip* aClip = nullptr;

  void Action();
};

}  // namespace fl
