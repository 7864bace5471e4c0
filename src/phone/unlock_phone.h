#pragma once
// The lock screen: pressing and holding on it for half a second fills the progress ring and
// unlocks the phone; letting go earlier empties the ring again.
#include "platform/core/component.h"

namespace fl {

class AudioClip;
class Image;

class UnlockPhone : public Component {
 public:
  Image* img = nullptr;
  bool isPressed = false;
  AudioClip* VibroPhone = nullptr;
  AudioClip* LockUnlockSound = nullptr;

  static constexpr float kFillPerSecond = 2;  // game time: a hold of 0.5 s
  static constexpr float kShrinkSeconds = 0.25f;

  bool TakesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { UnLock(); }
  void OnPointerUp(const PointerEvent&) override { CancelUnlock(); }
  void OnDisable() override;

  void UnLock();
  void CancelUnlock();
  void OnClose();
  Routine Tick();

 private:
  void SetFill(float amount) const;
  float Fill() const;

  RoutineHandle tick_;
};

}  // namespace fl
