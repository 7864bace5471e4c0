/*
 * Restarts a looping turn on each enabling; the old tween is cancelled first, so that turns do not
 * pile up on the object.
 */
#include "careers/streaming/card_ui_animation.h"

#include "platform/core/reflection.h"
#include "platform/core/world.h"

namespace fl {

void CardUIAnimation::OnEnable() {
  object().SetLocalEulerAngles({0, 0, 0});
  world().tweens().Cancel(&object());
  world().tweens().Rotate(object(), {0, 0, rot}, speed).SetLoopClamp(0).SetIgnoreTimeScale();
}

}  // namespace fl

using fl::CardUIAnimation;

FL_REGISTER(CardUIAnimation) {
  FL_FIELD(rot);
  FL_FIELD(speed);
}
