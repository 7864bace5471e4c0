#pragma once
// The toilet screen: the player holds the screen down until the bowl has filled (a second and a
// half of holding, in as many presses as they like); the screen then closes, the toilet in the
// flat flushes and the toilet need is met. A cursor follows the pointer. Cancelled, it changes
// nothing.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/tween.h"

namespace fl {

class AudioClip;
class AudioSource;
class Image;
class PlayerInput;

class Toilet : public Component {
 public:
  static constexpr float kHoldSeconds = 1.5f;  // game seconds of holding that fill the bowl
  static constexpr float kRelief = 100;        // what a visit adds to the toilet need

  Image* UrineImage = nullptr;  // the bowl; its fill is the progress
  AudioClip* PourSound = nullptr;
  AudioClip* FlushSound = nullptr;
  AudioSource* ToiletAudioSource = nullptr;  // on the toilet in the flat
  bool UrineFull = false;
  bool isPress = false;
  Ease inType = Ease::OutBack;
  Ease outType = Ease::InBack;
  SceneObject* _cursor = nullptr;
  PlayerInput* input = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Anywhere on the screen but its buttons is the place to hold.
  bool TakesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { PressDown(); }
  void OnPointerUp(const PointerEvent&) override { PressUp(); }

  void PressDown();
  void PressUp();
  void FillToilet();
  void OnClose();
  void OnCompleteClosing();
  void Cancel();  // also the object message "Cancel"
  void CancelCompleteClosing();

 private:
  uint64_t tween_ = 0;
};

}  // namespace fl
