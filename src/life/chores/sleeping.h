#pragma once
// The sleep screen: the player picks how many hours to sleep and starts. While asleep the whole
// game runs sixty times faster, so an hour passes on the clock in a real second, and the alarm
// clock ticks; then it rings, the game is back to normal speed, the sleep need rises by ten an
// hour and the screen closes. Cancelled, it credits nothing.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/tween.h"

namespace fl {

class AudioClip;
class ClockAlarm;
class Label;
class Slider;

class Sleeping : public Component {
 public:
  static constexpr float kAsleepTimeScale = 60;  // an in-game hour a real second
  static constexpr float kRestPerHour = 10;
  static constexpr float kYawnPitch = 1.25f;

  ClockAlarm* alarm = nullptr;
  Slider* SleepTimeSlider = nullptr;  // hours
  Label* sleepTimeText = nullptr;
  SceneObject* SleepSelectTimeScreen = nullptr;
  SceneObject* SleepScreen = nullptr;  // shown while asleep, with the clock
  Ease inType = Ease::OutBack;
  Ease outType = Ease::InBack;
  AudioClip* yawnSound = nullptr;

  void OnEnable() override;
  void OnDisable() override;

  void ChangeSleepValue();
  void StartSleep();
  Routine Sleep();
  void OnClose();
  void OnCompleteClosing();
  void Cancel();  // also the object message "Cancel"

  bool asleep() const { return asleep_; }

 private:
  void WakeUp();

  RoutineHandle sleep_;
  uint64_t tween_ = 0;
  bool asleep_ = false;  // the game runs at the sleeping pace
};

}  // namespace fl
