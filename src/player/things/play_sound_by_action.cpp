/*
 * Plays aClip as a one-shot on aSource when Action is called, and stays silent without a source.
 */
#include "player/things/play_sound_by_action.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/reflection.h"

namespace fl {

void PlaySoundByAction::Action() {
  if (aSource) aSource->PlayOneShot(aClip);
}

}  // namespace fl

using fl::PlaySoundByAction;

FL_REGISTER(PlaySoundByAction) {
  FL_FIELD(aSource);
  FL_FIELD(aClip);
  FL_OP(Action);
}
