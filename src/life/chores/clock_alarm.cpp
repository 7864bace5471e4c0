/*
 * Drives one audio source through ticking, ringing and silence. PlayAlarm and Action switch the
 * sound, the collider and ringing_ together, and Update reads ringing_ each frame to flash the
 * digits.
 */
#include "life/chores/clock_alarm.h"

#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/physics/collider.h"

namespace fl {

void ClockAlarm::PlayClock() {
  ringing_ = false;  // a new sleep's ticking ends the ringing
  if (!aSource) return;
  aSource->SetPitch(kTickPitch);
  aSource->SetClip(clockSound);
  aSource->Play();
}

void ClockAlarm::PlayAlarm() {
  if (aSource) {
    aSource->Stop();
    aSource->SetPitch(kRingPitch);
    aSource->SetClip(alarmSound);
    aSource->Play();
  }
  if (_collider) _collider->SetEnabled(true);
  ringing_ = true;
}

void ClockAlarm::Action() {
  if (aSource) aSource->Stop();
  if (_collider) _collider->SetEnabled(false);
  ringing_ = false;
  // A flash may have left the digits hidden, so they come back at once.
  if (digits) digits->SetActive(true);
}

// On real time: the flashing goes on at any speed of the game, paused too.
void ClockAlarm::Update() {
  if (!ringing_ || !digits) {
    // PlayClock ends the ringing without touching the digits, so a dark half-flash is undone here.
    if (digits && !digits->activeSelf()) digits->SetActive(true);
    return;
  }
  // One flash lasts a second: at 12.3 s the remainder 0.3 is lit, at 12.7 s it is dark.
  const bool lit = std::fmod(time().realtimeSinceStartup, 2 * kFlashSeconds) < kFlashSeconds;
  digits->SetActive(lit);
}

}  // namespace fl

using fl::ClockAlarm;

FL_REGISTER(ClockAlarm) {
  FL_FIELD(aSource);
  FL_FIELD(clockSound);
  FL_FIELD(alarmSound);
  FL_FIELD(_collider);
  FL_FIELD(digits);
  FL_READ_ONLY(Ringing);
  FL_OP(PlayClock);
  FL_OP(PlayAlarm);
  FL_OP(Action);
}
