#include "money/alert_tween.h"

#include "platform/core/reflection.h"
#include "platform/ui/image.h"

namespace fl {
namespace {

// Real seconds: a notice may come while the game stands still (paused) or races (asleep).
constexpr float kShownSeconds = 5;

}  // namespace

void AlertTween::OnEnable() {
  timer = 1;
  if (timeImg) timeImg->SetFillAmount(1);
  object().SetLocalScale({1, 0, 1});
  FoldTo(1, inType, [this] { OnComplete(); });
}

void AlertTween::OnComplete() { countdown_ = StartRoutine(Rate()); }

Routine AlertTween::Rate() {
  while (timer > 0) {
    timer -= time().unscaledDeltaTime / kShownSeconds;
    if (timeImg) timeImg->SetFillAmount(timer);
    co_await WaitFrame();
  }
  OnClose();
}

void AlertTween::OnClose() {
  // Rate comes here at its own end. On an early close this keeps the countdown from running out
  // and closing the box a second time.
  StopRoutine(countdown_);
  FoldTo(0, outType, [this] { OnCompleteClosing(); });
}

void AlertTween::OnCompleteClosing() {
  object().SetActive(false);
  if (DisableTransform) object().SetParent(DisableTransform);
}

// One fold at a time, so a box closed early is not opened again by its opening finishing late.
void AlertTween::FoldTo(float height, Ease ease, std::function<void()> done) {
  world().tweens().Cancel(tween_);
  tween_ = world()
               .tweens()
               .Scale(object(), {1, height, 1}, _duration)
               .SetDelay(_delay)
               .SetEase(ease)
               .SetIgnoreTimeScale()
               .SetOnComplete(std::move(done))
               .id();
}

}  // namespace fl

using fl::AlertTween;

FL_REGISTER(AlertTween) {
  FL_FIELD(_duration);
  FL_FIELD(_delay);
  FL_FIELD(DisableTransform);
  FL_FIELD(timeImg);
  FL_FIELD(timer);
  FL_FIELD(inType);
  FL_FIELD(outType);
  FL_OP(OnClose);
  FL_OP(OnComplete);
  FL_OP(OnCompleteClosing);
}
