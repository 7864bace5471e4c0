#pragma once
// The blue screen of a crashed computer: a restart bar fills on game time with the crash sound,
// and the screen closes itself once the bar is full.
#include <cstdint>

#include "platform/core/component.h"

namespace fl {

class AudioClip;
class Slider;

class DeathScreen : public Component {
 public:
  static constexpr float kCloseSeconds = 0.04f;

  Slider* _slider = nullptr;  // the restart bar: from its minimum to its maximum in game seconds
  AudioClip* clip = nullptr;

  void OnEnable() override;
  Routine StartRestartProcess();
  void AppClose();
  void OnCompleteClosing();

 private:
  uint64_t tween_ = 0;
};

}  // namespace fl
