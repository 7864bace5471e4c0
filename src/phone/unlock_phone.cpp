#include "phone/unlock_phone.h"

#include "platform/audio/audio_clip.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "ui/audio_ui_source.h"

namespace fl {
namespace {

void PlayClick(AudioClip* clip) {
  if (AudioUISource* player = AudioUISource::Instance()) player->PlayClickSound(clip, 1);
}

}  // namespace

// A quick second press must not run a second hold beside the first.
void UnlockPhone::UnLock() {
  isPressed = true;
  StopRoutine(tick_);
  tick_ = StartRoutine(Tick());
  PlayClick(VibroPhone);
}

void UnlockPhone::CancelUnlock() { isPressed = false; }

Routine UnlockPhone::Tick() {
  while (true) {
    if (!isPressed) {
      SetFill(0);
      co_return;
    }
    SetFill(Fill() + kFillPerSecond * time().deltaTime);
    if (Fill() >= 1) {
      SetFill(0);
      OnClose();
      isPressed = false;
    }
    co_await WaitFrame();
  }
}

void UnlockPhone::OnClose() {
  SceneObject* screen = &object();
  world().tweens().Scale(*screen, {0, 0, 0}, kShrinkSeconds).SetOnComplete([screen] { screen->SetActive(false); });
  PlayClick(LockUnlockSound);
}

// The phone put away mid-hold: the hold ends with it, so the next opening starts empty.
void UnlockPhone::OnDisable() {
  isPressed = false;
  SetFill(0);
}

void UnlockPhone::SetFill(float amount) const {
  if (img) img->SetFillAmount(amount);
}

float UnlockPhone::Fill() const { return img ? img->fillAmount : 0.0f; }

}  // namespace fl

using fl::UnlockPhone;

FL_REGISTER(UnlockPhone) {
  FL_FIELD(img);
  FL_FIELD(isPressed);
  FL_FIELD(VibroPhone);
  FL_FIELD(LockUnlockSound);
  FL_OP(UnLock);
  FL_OP(CancelUnlock);
  FL_OP(OnClose);
}
