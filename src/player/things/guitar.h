#pragma once
// The guitar: the action plays its tune once; pressing again while it plays changes nothing.
#include "platform/core/component.h"

namespace fl {

class AudioClip;
class AudioSource;

class Guitar : public Component {
 public:
  AudioClip* GuitarClip = nullptr;
  AudioSource* aSource = nullptr;

  void Action();
};

}  // namespace fl
