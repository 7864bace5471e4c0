#pragma once
// Quiet music under a stream, unless the music service is already playing: it fades in with the
// stream and out when the stream screen goes.
#include <vector>

#include "platform/core/component.h"

namespace fl {

class AudioClip;
class AudioSource;

class DarEzidoLiveMusic : public Component {
 public:
  static constexpr float kVolume = 0.1f;
  static constexpr float kFadeSeconds = 0.3f;

  std::vector<AudioClip*> clips;
  AudioSource* aSource = nullptr;
  AudioSource* ZudarudSource = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void StopPlaying();
};

}  // namespace fl
