/*
 * Keeps the playback state of one emitter: a main sound that can be sought and looped, and
 * one-shots that share its volume, pitch and pause. Starting a sound works out its loudness at the
 * listener, asks the Audio service for room and takes a fresh id. Advance then moves the positions
 * by real seconds and drops what has ended. Disabling the component stops everything, and enabling
 * it may start the clip again.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_spatial.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"

namespace fl {
namespace {

constexpr float kMaxPitch = 3;

// std::clamp lets NaN through, and a stored NaN would spread into gains and positions, so the
// fallback is used instead.
float Kept(float value, float low, float high, float fallback) {
  return std::isnan(value) ? fallback : std::clamp(value, low, high);
}

}  // namespace

AudioSource::AudioSource() { Audio::Instance().AddSource(this); }

// The service holds a plain pointer to this source, which would dangle if it were not taken out
// here.
AudioSource::~AudioSource() { Audio::Instance().RemoveSource(this); }

void AudioSource::SetClip(AudioClip* clip) {
  if (clip == clip_) return;
  clip_ = clip;
  // One-shots sound on; only the main sound is reset, position included, so the new clip begins at
  // 0.
  mainPlaying_ = false;
  main_ = Sound{};
}

void AudioSource::SetVolume(float volume) { volume_ = Kept(volume, 0, 1, volume_); }

void AudioSource::SetPitch(float pitch) { pitch_ = Kept(pitch, 0, kMaxPitch, pitch_); }

void AudioSource::SetSpatialBlend(float blend) { spatialBlend_ = Kept(blend, 0, 1, spatialBlend_); }

void AudioSource::SetMinDistance(float distance) { minDistance_ = Kept(distance, 0, 1e6f, minDistance_); }

void AudioSource::SetMaxDistance(float distance) { maxDistance_ = Kept(distance, 0, 1e6f, maxDistance_); }

void AudioSource::StartMain(double position) {
  if (!mainPlaying_) {
    // A restart keeps its voice; only a clip that starts from silence needs room.
    const float loudness = Gain(main_) * Spatialize(*this, FindListenerPose(world())).gain;
    // The answer is not needed: the main clip starts either way, and the call is there to let a
    // one-shot make way.
    Audio::Instance().MakeRoom(world(), loudness, false);
  }
  main_.clip = clip_;
  main_.position = main_.startPosition = position;
  main_.id = Audio::Instance().NextSoundId();
  main_.startFrame = time().frameCount;
  mainPlaying_ = true;
}

void AudioSource::Play() {
  if (!clip_ || !isActiveAndEnabled()) return;
  // A paused clip goes on from where it stood and keeps its id.
  if (mainPlaying_ && paused_) {
    paused_ = false;
    return;
  }
  paused_ = false;
  // A running clip starts over at 0, a stopped one at its kept position: after a seek to 2.5 while
  // stopped, Play begins at 2.5.
  StartMain(mainPlaying_ ? 0 : main_.position);
}

void AudioSource::Stop() {
  mainPlaying_ = false;
  paused_ = false;
  main_.position = 0;
  oneShots_.clear();
}

void AudioSource::Pause() {
  // Pausing a silent source does nothing; otherwise one-shots added later would be held by a pause
  // that had nothing to pause.
  if (mainPlaying_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
  // A NaN scale would come out of the std::max below as 0 and start a shot nobody hears.
  if (!clip || !isActiveAndEnabled() || std::isnan(volumeScale)) return;
  Sound shot;
  shot.clip = clip;
  shot.volumeScale = std::max(0.0f, volumeScale);
  const float loudness = Gain(shot) * Spatialize(*this, FindListenerPose(world())).gain;
  if (!Audio::Instance().MakeRoom(world(), loudness, true)) return;
  shot.id = Audio::Instance().NextSoundId();
  shot.startFrame = time().frameCount;
  // The pause covers the whole source, so a shot added while it is paused waits for UnPause or
  // Play.
  oneShots_.push_back(shot);
}

bool AudioSource::isPlaying() const { return !paused_ && (mainPlaying_ || !oneShots_.empty()); }

void AudioSource::SetPlaybackTime(float seconds) {
  // A seek past the end lands on the end: 10 on a 3-second clip gives 3, where a clip that does
  // not loop finishes on its next advance. NaN, or having no clip, gives 0.
  const float length = clip_ ? clip_->length() : 0;
  main_.position = main_.startPosition = Kept(seconds, 0, length, 0);
  main_.startFrame = time().frameCount;
  // A seek keeps the sound's id, so this count is what shows that the position jumped.
  ++main_.seeks;
}

float AudioSource::Gain(const Sound& sound) const { return mute_ ? 0 : volume_ * sound.volumeScale; }

// Moves a sound on; false once a sound that does not loop has reached its end.
bool AudioSource::AdvanceSound(Sound& sound, double seconds, bool looping) const {
  const double length = sound.clip ? sound.clip->length() : 0;
  // An empty clip ends at once even when looping, which also keeps a zero divisor from fmod.
  if (length <= 0) return false;
  sound.position += seconds * pitch_;
  if (sound.position < length) return true;
  if (!looping) return false;
  // Keeps the overshoot so that loops stay in time: a 2-second clip at 1.9, moved 0.2 seconds at
  // pitch 1.5, reaches 2.2 and goes on from 0.2. A step longer than the clip wraps correctly too.
  sound.position = std::fmod(sound.position, length);
  return true;
}

void AudioSource::Advance(double seconds, uint64_t frame) {
  if (paused_) return;
  // A sound started or sought during this frame sounds from there with it; it moves from the
  // next frame.
  if (mainPlaying_ && main_.startFrame < frame && !AdvanceSound(main_, seconds, loop_)) {
    mainPlaying_ = false;
    // Play starts from the kept position, so without this rewind a finished clip would start at
    // its end.
    main_.position = 0;
  }
  std::erase_if(oneShots_, [&](Sound& shot) { return shot.startFrame < frame && !AdvanceSound(shot, seconds, false); });
}

void AudioSource::DropOneShot(uint64_t id) {
  std::erase_if(oneShots_, [id](const Sound& s) { return s.id == id; });
}

void AudioSource::OnEnable() {
  // This happens on every enable, not just the first. Play checks isActiveAndEnabled, so the
  // component must already count as enabled when this is called.
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace fl

using fl::AudioSource;

FL_REGISTER(AudioSource) {
  // Reported, never set: a source plays through its operations.
  c.Reported(
      "isPlaying", [](const AudioSource& s) { return s.isPlaying(); },
      "isPlaying is read-only; use Play, Pause or Stop");
  // Writes go through the setters, so a volume of 2 from scene content is kept as 1, just as it is
  // from code.
  c.Property(
      "clip", [](const AudioSource& s) { return s.clip(); }, [](AudioSource& s, AudioClip* v) { s.SetClip(v); });
  c.Property(
      "volume", [](const AudioSource& s) { return s.volume(); }, [](AudioSource& s, float v) { s.SetVolume(v); });
  c.Property(
      "pitch", [](const AudioSource& s) { return s.pitch(); }, [](AudioSource& s, float v) { s.SetPitch(v); });
  c.Property(
      "loop", [](const AudioSource& s) { return s.loop(); }, [](AudioSource& s, bool v) { s.SetLoop(v); });
  c.Property(
      "mute", [](const AudioSource& s) { return s.mute(); }, [](AudioSource& s, bool v) { s.SetMute(v); });
  c.Property(
      "playOnAwake", [](const AudioSource& s) { return s.playOnAwake(); },
      [](AudioSource& s, bool v) { s.SetPlayOnAwake(v); });
  c.Property(
      "spatialBlend", [](const AudioSource& s) { return s.spatialBlend(); },
      [](AudioSource& s, float v) { s.SetSpatialBlend(v); });
  c.Property(
      "minDistance", [](const AudioSource& s) { return s.minDistance(); },
      [](AudioSource& s, float v) { s.SetMinDistance(v); });
  c.Property(
      "maxDistance", [](const AudioSource& s) { return s.maxDistance(); },
      [](AudioSource& s, float v) { s.SetMaxDistance(v); });
  c.Property(
      "time", [](const AudioSource& s) { return s.playbackTime(); },
      [](AudioSource& s, float v) { s.SetPlaybackTime(v); });
  FL_OP(Play);
  FL_OP(Stop);
  FL_OP(Pause);
  FL_OP(UnPause);
  // The cast picks the one-argument overload; the bare name would be ambiguous.
  c.Op("PlayOneShot", static_cast<void (AudioSource::*)(AudioClip*)>(&AudioSource::PlayOneShot));
}
