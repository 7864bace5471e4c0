#pragma once
// The computer's keyboard: a key press heard for every change the player types into a field.
#include "platform/core/component.h"

namespace fl {

class AudioClip;
class InputField;

class TypingSound : public Component {
 public:
  AudioClip* clip = nullptr;
  InputField* field = nullptr;
  float volume = 0.6f;

  // Bound to the field's change: only the player's own typing is heard, not the game's.
  void Play();
};

}  // namespace fl
