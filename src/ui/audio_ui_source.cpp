/*
 * Plays interface sounds on two routes: clicks share the main source, while other effects take an
 * idle source from the pool. The free function reaches the pool from anywhere and is silent in a
 * scene without a player.
 */
#include "ui/audio_ui_source.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/reflection.h"

namespace fl {
namespace {

constexpr float kButtonClickPitch = 2.5f;
constexpr float kMouseClickPitch = 1.5f;

}  // namespace

void AudioUISource::Awake() { aSource = object().GetComponent<AudioSource>(); }

void AudioUISource::PlayButtonClickSound() { PlayClickSound(ButtonClickClip, kButtonClickPitch); }

void AudioUISource::PlayMouseClickSound() { PlayClickSound(MouseClickClip, kMouseClickPitch); }

void AudioUISource::PlayClickSound(AudioClip* _clip, float _pitch) {
  if (!aSource) return;
  aSource->SetPitch(_pitch);
  aSource->PlayOneShot(_clip);
}

void AudioUISource::PlaySoundWithVolume(AudioClip* _clip, float _pitch, float _volume) {
  // The pitch is set on the source, not on the clip, so an idle one is taken to leave sounds still
  // playing as they are.
  AudioSource* source = IdlePoolSource();
  if (!source) return;
  source->SetPitch(_pitch);
  source->PlayOneShot(_clip, _volume);
}

// Reaches the main source only; sounds from the pool play to their end.
void AudioUISource::StopSound() {
  if (aSource) aSource->Stop();
}

// The first idle source in list order, or nullptr when all are busy or the list is empty.
AudioSource* AudioUISource::IdlePoolSource() const {
  for (AudioSource* source : aSurces) {
    if (source && !source->isPlaying()) return source;
  }
  return nullptr;
}

void PlayUiSound(AudioClip* clip, float pitch, float volume) {
  if (AudioUISource* player = AudioUISource::Instance()) player->PlaySoundWithVolume(clip, pitch, volume);
}

}  // namespace fl

using fl::AudioUISource;

FL_REGISTER(AudioUISource) {
  FL_FIELD(ButtonClickClip);
  FL_FIELD(MouseClickClip);
  FL_FIELD(aSource);
  FL_FIELD(aSurces);
  FL_OP(PlayButtonClickSound);
  FL_OP(PlayMouseClickSound);
  FL_OP(StopSound);
}
