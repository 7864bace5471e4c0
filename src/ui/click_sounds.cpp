/*
 * Passes presses and messages on to the shared player. The two click components use its main
 * source and do nothing without a player, while PlaySound goes through the pool with its own pitch
 * and volume and can be dropped when that is busy.
 */
#include "ui/click_sounds.h"

#include "platform/audio/audio_clip.h"
#include "platform/core/reflection.h"
#include "ui/audio_ui_source.h"

namespace fl {

void BtnSounds::OnPointerClick(const PointerEvent&) {
  if (AudioUISource* player = AudioUISource::Instance()) player->PlayButtonClickSound();
}

void MouseClickSound::OnPointerClick(const PointerEvent&) {
  if (AudioUISource* player = AudioUISource::Instance()) player->PlayMouseClickSound();
}

void PlaySoundByMessage::PlaySound() { PlayUiSound(clip, pitch, volume); }

}  // namespace fl

using fl::BtnSounds;
using fl::MouseClickSound;
using fl::PlaySoundByMessage;

FL_REGISTER(BtnSounds) {}
FL_REGISTER(MouseClickSound) {}
FL_REGISTER(PlaySoundByMessage) {
  FL_FIELD(clip);
  FL_FIELD(pitch);
  FL_FIELD(volume);
  FL_OP(PlaySound);
}
