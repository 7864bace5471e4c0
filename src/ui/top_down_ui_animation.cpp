#include "ui/top_down_ui_animation.h"

#include "platform/core/reflection.h"

namespace fl {

void TopDownUIAnimation::OnEnable() {
  rect = &object();
  RectTransform& r = rect->EnsureRect();
  // Shown again, it bobs from where it first stood, not from wherever the last bob left it.
  world().tweens().Cancel(tween_);
  if (!rested_) {
    rested_ = true;
    restY_ = r.anchoredPosition.y;
  }
  r.anchoredPosition.y = restY_;
  tween_ = world().tweens().MoveY(*rect, MoveY, _duration).SetEase(Type).SetLoopPingPong().id();
}

}  // namespace fl

using fl::TopDownUIAnimation;

FL_REGISTER(TopDownUIAnimation) {
  FL_FIELD(rect);
  FL_FIELD(Type);
  FL_FIELD(MoveY);
  FL_FIELD(_duration);
}
