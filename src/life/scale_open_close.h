#pragma once
// The fridge screen's opening and closing: it grows from nothing with the door's sound, counting
// what the fridge holds afresh, and shrinks away with the door shutting.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/tween.h"

namespace fl {

class AudioClip;
class FridgeSystem;

class ScaleOpenClose : public Component {
 public:
  Ease inType = Ease::OutBack;
  Ease outType = Ease::InBack;
  FridgeSystem* fridgeSystem = nullptr;
  AudioClip* OpenClip = nullptr;
  AudioClip* CloseClip = nullptr;

  static constexpr float kSoundPitch = 1.5f;
  static constexpr float kSoundVolume = 1.5f;

  void OnEnable() override;

  void OnClose();  // also the object message "OnClose"
  void OnCompleteClosing();

 private:
  uint64_t tween_ = 0;
};

}  // namespace fl
