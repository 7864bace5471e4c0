#pragma once
// The phone's way in and out: it slides up from below the screen and grows to full size, and on
// closing shrinks, relocks and slides back down. The player cannot walk or look while it is up.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/tween.h"

namespace fl {

class AudioClip;

class PhoneTween : public Component {
 public:
  SceneObject* BlockLockScreen = nullptr;
  Ease inType = Ease::OutCubic;
  Ease outType = Ease::InCubic;
  float CloseOpenTime = 0.35f;
  float _duration = 0.12f;
  float _delay = 0;
  SceneObject* rect = nullptr;  // the phone's own object when not set
  AudioClip* swipeSound = nullptr;

  static constexpr float kOpenY = 0;
  static constexpr float kClosedY = -1200;

  void OnEnable() override;
  void OnClose();
  void OnCompleteOpen();
  void OnCloseMove();
  void OnCompleteClose();

 private:
  void PlaySwipe() const;
  void Relock() const;
  // Each stage replaces the one before, so a close during the opening never fights it.
  void Replace(uint64_t tween);

  uint64_t tween_ = 0;
};

}  // namespace fl
