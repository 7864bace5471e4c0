#include "life/chores/clock_alarm.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/reflection.h"
#include "platform/physics/collider.h"

namespace fl {

void ClockAlarm::PlayClock() {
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
}

void ClockAlarm::Action() {
  if (aSource) aSource->Stop();
  if (_collider) _collider->SetEnabled(false);
}

}  // namespace fl

using fl::ClockAlarm;

FL_REGISTER(ClockAlarm) {
  FL_FIELD(aSource);
  FL_FIELD(clockSound);
  FL_FIELD(alarmSound);
  FL_FIELD(_collider);
  FL_OP(PlayClock);
  FL_OP(PlayAlarm);
  FL_OP(Action);
}
