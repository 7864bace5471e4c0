#pragma once
// Sounds that UI elements make through the shared player.
#include "platform/core/component.h"

namespace fl {

class AudioClip;

// The standard button click on every press.
class BtnSounds : public Component {
 public:
  void OnPointerClick(const PointerEvent&) override;
};

// The softer click of a plain press on the screen.
class MouseClickSound : public Component {
 public:
  void OnPointerClick(const PointerEvent&) override;
};

// An effect played when the UI or an animation asks for it.
class PlaySoundByMessage : public Component {
 public:
  AudioClip* clip = nullptr;
  float pitch = 1;
  float volume = 1;

  void PlaySound();
};

}  // namespace fl
