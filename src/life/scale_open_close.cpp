/*
 * Drives one screen's scale through a single stored tween id: enabling the object grows it,
 * OnClose shrinks it, and the end of the shrink deactivates the object, so the next activation
 * starts the cycle again.
 */
#include "life/scale_open_close.h"

#include "life/fridge/fridge_system.h"
#include "life/task_screen.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "ui/audio_ui_source.h"

namespace fl {

void ScaleOpenClose::OnEnable() {
  world().tweens().Cancel(tween_);  // a close still under way must not hide the screen again
  tween_ = GrowTaskScreen(*this, inType);
  if (fridgeSystem) fridgeSystem->CheckCurrentFoodCount();
  PlayUiSound(OpenClip, kSoundPitch, kSoundVolume);
}

void ScaleOpenClose::OnClose() {
  // Handing over tween_ drops a growth still under way before the shrink starts.
  tween_ = ShrinkTaskScreen(*this, tween_, outType, 0, [this] { OnCompleteClosing(); });
  PlayUiSound(CloseClip, kSoundPitch, kSoundVolume);
}

void ScaleOpenClose::OnCompleteClosing() { object().SetActive(false); }

}  // namespace fl

using fl::ScaleOpenClose;

FL_REGISTER(ScaleOpenClose) {
  FL_FIELD(inType);
  FL_FIELD(outType);
  FL_FIELD(fridgeSystem);
  FL_FIELD(OpenClip);
  FL_FIELD(CloseClip);
  FL_OP(OnClose);
  FL_OP(OnCompleteClosing);
}
