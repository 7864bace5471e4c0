/*
 * Starts the tune at full volume unless the audio source is missing or still playing, so presses
 * do not stack the sound.
 */
#include "player/things/guitar.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/reflection.h"

namespace fl {

void Guitar::Action() {
  if (!aSource || aSource->isPlaying()) return;
  aSource->PlayOneShot(GuitarClip, 1);
}

}  // namespace fl

using fl::Guitar;

FL_REGISTER(Guitar) {
  FL_FIELD(GuitarClip);
  FL_FIELD(aSource);
  FL_OP(Action);
}
