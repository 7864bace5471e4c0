/*
 * Plays a clip at a slightly varied setting whenever Play is called, unless its field lacks focus.
 */
#include "desktop/shell/typing_sound.h"

#include "platform/audio/audio_clip.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"
#include "platform/ui/input_field.h"
#include "ui/audio_ui_source.h"

namespace fl {

void TypingSound::Play() {
  // Without a field there is no focus test.
  if (field && !field->isFocused()) return;
  PlayUiSound(clip, world().random().Range(0.9f, 1.1f), volume);
}

}  // namespace fl

using fl::TypingSound;

FL_REGISTER(TypingSound) {
  FL_FIELD(clip);
  FL_FIELD(field);
  FL_FIELD(volume);
  FL_OP(Play);
}
