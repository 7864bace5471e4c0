/*
 * Plays a click and a two-part scale tween on a press. OnPointerClick shrinks the object, and that
 * tween's completion calls OnComplete, which grows it back to full size. tween_ holds the part
 * started last, for the next press to cancel.
 */
#include "ui/button_tween.h"

#include "platform/core/reflection.h"
#include "ui/audio_ui_source.h"

namespace fl {
namespace {

constexpr float kPressedScale = 0.85f;

}  // namespace

void ButtonTween::OnPointerClick(const PointerEvent&) {
  world().tweens().Cancel(tween_);
  tween_ = world()
               .tweens()
               .Scale(object(), Vec3(kPressedScale), _duration)
               .SetDelay(_delay)
               .SetIgnoreTimeScale()  // a press may stop the game's time, as the pause button's does
               .SetOnComplete([this] { OnComplete(); })
               .id();
  if (AudioUISource* player = AudioUISource::Instance()) player->PlayButtonClickSound();
}

void ButtonTween::OnComplete() {
  // The delay applies again here: 0.1 s of duration and 0.05 s of delay make 0.3 s in all.
  tween_ = world().tweens().Scale(object(), {1, 1, 1}, _duration).SetDelay(_delay).SetIgnoreTimeScale().id();
}

}  // namespace fl

using fl::ButtonTween;

FL_REGISTER(ButtonTween) {
  FL_FIELD(_duration);
  FL_FIELD(_delay);
  FL_OP(OnComplete);
}
