#pragma once
// The alarm clock on the bedside table: it ticks fast while the player sleeps and rings when the
// sleep is over, until the player uses it; while it rings its digits flash, so it is seen as well
// as heard. Only a ringing clock can be used: its collider is on only then, so the action ray
// passes it by at any other time.
#include "platform/core/component.h"

namespace fl {

class AudioClip;
class AudioSource;
class Collider;

class ClockAlarm : public Component {
 public:
  static constexpr float kTickPitch = 3;
  static constexpr float kRingPitch = 1.5f;

  AudioSource* aSource = nullptr;
  AudioClip* clockSound = nullptr;
  AudioClip* alarmSound = nullptr;
  Collider* _collider = nullptr;
  SceneObject* digits = nullptr;                // the face's numbers, which flash while it rings
  static constexpr double kFlashSeconds = 0.5;  // real seconds on, then as long off

  void PlayClock();
  void PlayAlarm();
  void Action();
  void Update() override;
  bool Ringing() const { return ringing_; }

 private:
  bool ringing_ = false;
};

}  // namespace fl
