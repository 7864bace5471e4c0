// Every component class of the kit: the interface helpers and the language labels that every
// screen is built with, and the small world components that several subsystems put on things.
#include "kit/action_process.h"
#include "kit/keep_clear.h"
#include "kit/kit_module.h"
#include "kit/on_screen_controls_hider.h"
#include "kit/roller_collider_toggle.h"
#include "kit/screen_keyboard.h"
#include "kit/timed_task.h"
#include "platform/core/reflection.h"
#include "settings/language_editor.h"
#include "settings/language_manager.h"
#include "ui/audio_ui_source.h"
#include "ui/button_tween.h"
#include "ui/click_sounds.h"
#include "ui/disable_all_when_disable.h"
#include "ui/scale_tween.h"
#include "ui/shown_together.h"
#include "ui/tab_mark.h"
#include "ui/top_down_ui_animation.h"

namespace fl {

void RegisterKitClasses() {
  FL_CLASS(ActionProcess);
  FL_CLASS(AudioUISource);
  FL_CLASS(ButtonTween);
  FL_CLASS(BtnSounds);
  FL_CLASS(MouseClickSound);
  FL_CLASS(PlaySoundByMessage);
  FL_CLASS(DisableAllWhenDisable);
  FL_CLASS(ShownTogether);
  FL_CLASS(ScaleTween);
  FL_CLASS(TopDownUIAnimation);
  FL_CLASS(TabMark);
  FL_CLASS(LanguageEditor);
  FL_CLASS(LanguageManager);
  FL_CLASS(ScreenKeyboard);
  FL_CLASS(OnScreenControlsHider);
  FL_CLASS(RollerColliderToggle);
  FL_CLASS(TimedTask);
  FL_CLASS(KeepClear);
}

}  // namespace fl
