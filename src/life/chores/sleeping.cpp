/*
 * Carries one sleep from choice to credit: enabling shows the hour picker, StartSleep launches the
 * Sleep routine, and that speeds time up, waits, restores the pace, credits the rest and closes.
 * sleep_ holds the routine's handle, asleep_ marks that the time scale is raised, and tween_ is
 * the latest grow or shrink. Closing is a shrink whose callback deactivates the object.
 */
#include "life/chores/sleeping.h"

#include <string>

#include "content/tasks_strings.h"
#include "kit/label_text.h"
#include "kit/services/game_clock.h"
#include "kit/show.h"
#include "life/chores/clock_alarm.h"
#include "life/needs.h"
#include "life/task_screen.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "settings/language_manager.h"
#include "ui/audio_ui_source.h"
#include "ui/number_format.h"

namespace fl {

void Sleeping::OnEnable() {
  ChangeSleepValue();
  Show(SleepSelectTimeScreen);
  Hide(SleepScreen);
  tween_ = GrowTaskScreen(*this, inType);
  if (AudioUISource* player = AudioUISource::Instance()) player->PlayClickSound(yawnSound, kYawnPitch);
}

// However the screen goes away, the game does not stay at the sleeping pace.
void Sleeping::OnDisable() {
  // Without the asleep_ check, a screen disabled at the picker would write the time scale too.
  if (asleep_) WakeUp();
  sleep_ = {};
}

void Sleeping::ChangeSleepValue() {
  if (!SleepTimeSlider || !sleepTimeText) return;
  WriteLabelIn(sleepTimeText, Filled(text::SleepHours, {FormatPlain(SleepTimeSlider->value())}));
}

void Sleeping::StartSleep() {
  // A handle still held turns further presses away, so one opening does not start a second sleep.
  if (sleep_) return;
  sleep_ = StartRoutine(Sleep());
}

Routine Sleeping::Sleep() {
  // Read once, so moving the slider later changes nothing. For 8 hours the wait is 8 real seconds,
  // 480 game seconds at the sleeping pace, and the rest credited is 80.
  const float hours = SleepTimeSlider ? SleepTimeSlider->value() : 0;
  Hide(SleepSelectTimeScreen);
  Show(SleepScreen);
  asleep_ = true;
  world().time().timeScale = kAsleepTimeScale;
  if (alarm) alarm->PlayClock();
  co_await WaitRealSeconds(hours);
  if (alarm) alarm->PlayAlarm();
  WakeUp();
  // The hours slept and the rest they gave are kept together.
  if (GameClock* clock = GameClock::Instance()) clock->Keep();
  if (Needs* needs = Needs::Instance()) needs->TakeSleep(hours * kRestPerHour);
  OnClose();
}

void Sleeping::WakeUp() {
  asleep_ = false;
  // Sets normal speed outright; the scale in force before the sleep is not remembered.
  world().time().timeScale = 1;
}

void Sleeping::OnClose() {
  tween_ = ShrinkTaskScreen(*this, tween_, outType, kTaskDoneLingerSeconds, [this] { OnCompleteClosing(); });
}

void Sleeping::OnCompleteClosing() { object().SetActive(false); }

void Sleeping::Cancel() {
  tween_ = ShrinkTaskScreen(*this, tween_, outType, 0, [this] { OnCompleteClosing(); });
  WakeUp();
  // Stopped during its wait, the routine does not reach the credit to Needs.
  if (sleep_) {
    StopRoutine(sleep_);
    sleep_ = {};
  }
  if (alarm) alarm->Action();  // silent, and no longer to be used
}

}  // namespace fl

using fl::Sleeping;

FL_REGISTER(Sleeping) {
  FL_FIELD(alarm);
  FL_FIELD(SleepTimeSlider);
  FL_FIELD(sleepTimeText);
  FL_FIELD(SleepSelectTimeScreen);
  FL_FIELD(SleepScreen);
  FL_FIELD(inType);
  FL_FIELD(outType);
  FL_FIELD(yawnSound);
  FL_OP(ChangeSleepValue);
  FL_OP(StartSleep);
  FL_OP(OnClose);
  FL_OP(OnCompleteClosing);
  FL_OP(Cancel);
  FL_READ_ONLY(asleep);
}
