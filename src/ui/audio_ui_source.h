#pragma once
// The one player of interface sounds: a main source for clicks and short effects (its pitch set
// by each call) and a pool of sources for effects that may overlap. A busy pool drops the sound.
#include <vector>

#include "platform/core/world.h"

namespace fl {

class AudioClip;
class AudioSource;

class AudioUISource : public Component, public Manager<AudioUISource> {
 public:
  AudioClip* ButtonClickClip = nullptr;
  AudioClip* MouseClickClip = nullptr;
  AudioSource* aSource = nullptr;
  std::vector<AudioSource*> aSurces;

  void Awake() override;

  void PlayButtonClickSound();
  void PlayMouseClickSound();
  void PlayClickSound(AudioClip* _clip, float _pitch);
  void PlaySoundWithVolume(AudioClip* _clip, float _pitch, float _volume);
  void StopSound();

 private:
  AudioSource* IdlePoolSource() const;
};

// What most callers want: the shared player's pooled one-shot, when the scene has a player.
void PlayUiSound(AudioClip* clip, float pitch, float volume);

}  // namespace fl
