/*
 * Plays the phone's opening and closing as two chains of tweens, where each completion callback
 * starts the next stage. Activating the object slides it up and then grows it; OnClose shrinks it,
 * then OnCloseMove slides it down and OnCompleteClose deactivates it. A running stage's id is kept
 * in tween_. Closing has to go through OnClose: the end of that chain is where the player
 * controller, switched off in OnEnable, comes back.
 */
#include "phone/phone_tween.h"

#include "kit/services/player_body.h"
#include "kit/services/player_input.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"
#include "ui/audio_ui_source.h"

namespace fl {
namespace {

constexpr float kSwipePitch = 2.5f;
constexpr Vec3 kSmall{0.75f, 0.75f, 0.75f};
constexpr Vec3 kFullScale{1, 1, 1};

void SetControllerEnabled(bool enabled) {
  if (PlayerBody* body = PlayerBody::Instance()) body->SetEnabled(enabled);
}

}  // namespace

void PhoneTween::OnEnable() {
  SetControllerEnabled(false);
  if (!rect) rect = &object();
  // The scale is reset but the height is not: the slide starts from wherever the last close left
  // the phone.
  object().SetLocalScale(kSmall);
  Replace(world()
              .tweens()
              .MoveY(*rect, kOpenY, CloseOpenTime)
              .SetEase(inType)
              .SetOnComplete([this] { OnCompleteOpen(); })
              .id());
  PlaySwipe();
}

void PhoneTween::OnCompleteOpen() {
  // With the default times the phone is full size 0.35 + 0.12 = 0.47 s after it was activated.
  Replace(world().tweens().Scale(object(), kFullScale, _duration).SetDelay(_delay).SetEase(inType).id());
}

void PhoneTween::OnClose() {
  PlaySwipe();
  // Relocking comes before the shrink, so the lock screen already covers the phone while it goes
  // away.
  Relock();
  Replace(world()
              .tweens()
              .Scale(object(), kSmall, _duration)
              .SetDelay(_delay)
              .SetEase(outType)
              .SetOnComplete([this] { OnCloseMove(); })
              .id());
}

void PhoneTween::OnCloseMove() {
  if (!rect) rect = &object();
  Replace(world()
              .tweens()
              .MoveY(*rect, kClosedY, CloseOpenTime)
              .SetEase(outType)
              .SetOnComplete([this] { OnCompleteClose(); })
              .id());
}

// Put away at the computer, the phone leaves the player seated: the desktop gives the controller
// back when the player stands up.
void PhoneTween::OnCompleteClose() {
  object().SetActive(false);
  const PlayerInput* input = PlayerInput::Instance();
  // Without a player input the player counts as not seated, so the controller is switched on
  // rather than left off.
  if (!input || !input->AtTheComputer()) SetControllerEnabled(true);
}

void PhoneTween::PlaySwipe() const {
  if (AudioUISource* player = AudioUISource::Instance()) player->PlayClickSound(swipeSound, kSwipePitch);
}

// An unlock still shrinking the lock screen away must not hide it again after this.
void PhoneTween::Relock() const {
  if (!BlockLockScreen) return;
  world().tweens().Cancel(BlockLockScreen);
  // A finished unlock leaves the lock screen both scaled to zero and inactive, so both have to be
  // restored.
  BlockLockScreen->SetLocalScale(kFullScale);
  BlockLockScreen->SetActive(true);
}

void PhoneTween::Replace(uint64_t tween) { world().tweens().Replace(tween_, tween); }

}  // namespace fl

using fl::PhoneTween;

FL_REGISTER(PhoneTween) {
  FL_FIELD(BlockLockScreen);
  FL_FIELD(inType);
  FL_FIELD(outType);
  FL_FIELD(CloseOpenTime);
  FL_FIELD(_duration);
  FL_FIELD(_delay);
  FL_FIELD(rect);
  FL_FIELD(swipeSound);
  FL_OP(OnClose);
  FL_OP(OnCompleteOpen);
  FL_OP(OnCloseMove);
  FL_OP(OnCompleteClose);
}
