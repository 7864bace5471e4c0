/*
 * Turns holding the pointer down into progress: PressDown and PressUp set isPress, and Update
 * calls FillToilet while it is set. The progress lives in the image's fill amount, so it survives
 * a release and is cleared only on enabling. A full bowl sets UrineFull and calls OnClose, which
 * credits the need and shrinks the screen. UrineFull then also decides how a late Cancel ends.
 */
#include "life/chores/toilet.h"

#include "kit/services/player_input.h"
#include "kit/show.h"
#include "kit/timed_task.h"
#include "life/needs.h"
#include "life/task_screen.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/reflection.h"
#include "platform/ui/image.h"
#include "ui/audio_ui_source.h"

namespace fl {
namespace {

constexpr float kPourPitch = 1.5f;
constexpr float kPourVolume = 1.75f;

}  // namespace

void Toilet::OnEnable() {
  Show(_cursor);
  FollowPointer(_cursor, input);
  if (UrineImage) UrineImage->SetFillAmount(0);
  UrineFull = false;
  tween_ = GrowTaskScreen(*this, inType);
}

// A hold cut short by the screen going away is over.
void Toilet::OnDisable() { isPress = false; }

void Toilet::Update() {
  FollowPointer(_cursor, input);
  if (isPress) FillToilet();
}

void Toilet::PressDown() {
  PlayUiSound(PourSound, kPourPitch, kPourVolume);
  isPress = true;
}

void Toilet::PressUp() { isPress = false; }

void Toilet::FillToilet() {
  if (!UrineImage) return;
  // A frame of 0.03 s adds 0.02, so fifty such frames fill the bowl.
  UrineImage->SetFillAmount(UrineImage->fillAmount + time().deltaTime / kHoldSeconds);
  // UrineFull keeps the credit to one per opening: a press while the screen lingers sets isPress
  // again and comes back here with the fill still at 1.
  if (UrineImage->fillAmount >= 1 && !UrineFull) {
    UrineFull = true;
    isPress = false;
    OnClose();
  }
}

void Toilet::OnClose() {
  TimedTask::MarkDone(&object());
  Hide(_cursor);
  if (Needs* needs = Needs::Instance()) needs->TakeToilet(kRelief);
  tween_ = ShrinkTaskScreen(*this, tween_, outType, kTaskDoneLingerSeconds, [this] { OnCompleteClosing(); });
}

void Toilet::OnCompleteClosing() {
  object().SetActive(false);
  // The source belongs to the toilet in the flat, so switching the screen off first does not
  // silence the flush.
  if (ToiletAudioSource) ToiletAudioSource->PlayOneShot(FlushSound);
}

// Once the need is met the screen only lingers: closing it then still flushes.
void Toilet::Cancel() {
  // OnClose has already credited the need here; only the linger is cut to 0.
  if (UrineFull) {
    tween_ = ShrinkTaskScreen(*this, tween_, outType, 0, [this] { OnCompleteClosing(); });
    return;
  }
  tween_ = ShrinkTaskScreen(*this, tween_, outType, 0, [this] { CancelCompleteClosing(); });
}

void Toilet::CancelCompleteClosing() { object().SetActive(false); }

}  // namespace fl

using fl::Toilet;

FL_REGISTER(Toilet) {
  FL_FIELD(UrineImage);
  FL_FIELD(PourSound);
  FL_FIELD(FlushSound);
  FL_FIELD(ToiletAudioSource);
  FL_FIELD(UrineFull);
  FL_FIELD(isPress);
  FL_FIELD(inType);
  FL_FIELD(outType);
  FL_FIELD(_cursor);
  FL_FIELD(input);
  FL_OP(PressDown);
  FL_OP(PressUp);
  FL_OP(FillToilet);
  FL_OP(OnClose);
  FL_OP(OnCompleteClosing);
  FL_OP(Cancel);
  FL_OP(CancelCompleteClosing);
}
