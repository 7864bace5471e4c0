// Every component class of the sound module, in one list for the reflection registry.
#include "platform/audio/audio.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/reflection.h"

namespace fl {

void RegisterAudioClasses() {
  FL_CLASS(AudioListener);
  FL_CLASS(AudioSource);
}

}  // namespace fl
