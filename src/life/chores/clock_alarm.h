#pragma once
// The alarm clock on the bedside table: it ticks fast while the player sleeps and rings when the
// sleep is over, until the player uses it. Only a ringing clock can be used: its collider is on
// only then, so the action ray passes it by at any other time.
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

  void PlayClock();
  void PlayAlarm();
  void Action();
};

}  // namespace fl
