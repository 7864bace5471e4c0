/*
 * Grows the object from zero to full scale on enable; closing shrinks it back and then deactivates
 * it, with one stored tween id letting each motion cancel the last.
 */
#include "ui/scale_tween.h"

#include "platform/core/reflection.h"

namespace fl {

void ScaleTween::OnEnable() {
  world().tweens().Cancel(tween_);  // a close still under way must not hide the panel again
  // Zeroed at once, so the panel stays unseen while the delay runs.
  object().SetLocalScale({0, 0, 0});
  tween_ = world().tweens().Scale(object(), {1, 1, 1}, _duration).SetDelay(_delay).id();
}

void ScaleTween::OnClose() {
  world().tweens().Cancel(tween_);
  tween_ = world()
               .tweens()
               .Scale(object(), {0, 0, 0}, _duration)
               .SetDelay(_delay)
               .SetOnComplete([this] { OnCompleteClosing(); })
               .id();
}

void ScaleTween::OnCompleteClosing() { object().SetActive(false); }

}  // namespace fl

using fl::ScaleTween;

FL_REGISTER(ScaleTween) {
  FL_FIELD(_duration);
  FL_FIELD(_delay);
  FL_OP(OnClose);
  FL_OP(OnCompleteClosing);
}
