/*
 * Runs the crash screen from its appearance to its closing. OnEnable resets the scale and the bar,
 * starts the routine that fills the bar frame by frame, and deals with the sound and the music.
 * When the bar is full AppClose shrinks the object, and the end of that tween deactivates it,
 * ready to be enabled again.
 */
#include "desktop/events/death_screen.h"

#include "desktop/zudarud/zudarud_player.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/reflection.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/ui/slider.h"
#include "ui/audio_ui_source.h"

namespace fl {

// A crash takes the computer's speakers with it: music playing there moves over to the phone.
void DeathScreen::OnEnable() {
  // A closing tween left from the previous showing would go on shrinking this one and then
  // deactivate it.
  world().tweens().Cancel(tween_);
  // AppClose leaves the object at 0.4 of its size and flat in depth, so each showing has to
  // restore the scale.
  object().SetLocalScale({1, 1, 1});
  if (_slider) _slider->SetValue(_slider->minValue());
  StartRoutine(StartRestartProcess());
  PlayUiSound(clip, 1, 1);
  ZudarudPlayer* music = ZudarudPlayer::Instance();
  if (music && music->InDesktop) music->SwitchPlatform();
}

Routine DeathScreen::StartRestartProcess() {
  // Without a slider the loop is skipped, and the screen does not close by itself.
  while (_slider) {
    if (_slider->value() >= _slider->maxValue()) {
      _slider->SetValue(_slider->maxValue());
      AppClose();
      co_return;
    }
    // Adds the frame's game seconds, so the filling time does not depend on the frame rate: a bar
    // from 0 to 5 takes about 5 game seconds.
    _slider->SetValue(_slider->value() + time().deltaTime);
    co_await WaitFrame();
  }
}

void DeathScreen::AppClose() {
  tween_ = world()
               .tweens()
               .Scale(object(), {0.4f, 0.4f, 0}, kCloseSeconds)
               .SetOnComplete([this] { OnCompleteClosing(); })
               .id();
}

void DeathScreen::OnCompleteClosing() { object().SetActive(false); }

}  // namespace fl

using fl::DeathScreen;

FL_REGISTER(DeathScreen) {
  FL_FIELD(_slider);
  FL_FIELD(clip);
  FL_OP(AppClose);
  FL_OP(OnCompleteClosing);
}
