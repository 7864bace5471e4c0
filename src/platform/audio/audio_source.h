#pragma once
// A sound emitter on a scene object: one clip played, paused and sought, plus one-shots that
// overlap on top. The engine keeps what each source plays (clip, position, pitch, volume), so a
// run without a sound device behaves exactly like one with it; the device only mirrors it.
#include <cstdint>
#include <vector>

#include "platform/core/component.h"

namespace fl {

class AudioClip;

class AudioSource : public Component {
 public:
  // One sound in flight: the source's clip, or a one-shot.
  struct Sound {
    const AudioClip* clip = nullptr;
    double position = 0;       // seconds into the clip
    double startPosition = 0;  // where it started, or was last sought to
    float volumeScale = 1;     // one-shots only
    uint64_t id = 0;           // new for every start, never reused in a run
    uint64_t startFrame = 0;   // the frame of its start or its last seek
    uint32_t seeks = 0;        // bumped whenever the position jumps
  };

  AudioSource();
  ~AudioSource() override;

  AudioClip* clip() const { return clip_; }
  void SetClip(AudioClip* clip);  // a different clip stops the current one and rewinds
  float volume() const { return volume_; }
  void SetVolume(float volume);  // kept within 0..1
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);  // kept within 0..3
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  bool mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  // 0: heard the same everywhere; 1: placed at this object and fading with distance.
  float spatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);
  float minDistance() const { return minDistance_; }
  void SetMinDistance(float distance);
  float maxDistance() const { return maxDistance_; }
  void SetMaxDistance(float distance);

  // Starts the clip at the current position; a source already playing starts over.
  void Play();
  // Stops the clip and every one-shot, and rewinds.
  void Stop();
  void Pause();
  void UnPause();
  // Plays a clip once over whatever plays; it follows the source's pitch and volume.
  void PlayOneShot(AudioClip* clip, float volumeScale);
  void PlayOneShot(AudioClip* clip) { PlayOneShot(clip, 1); }

  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Playback position of the clip in seconds; setting it seeks.
  float playbackTime() const { return static_cast<float>(main_.position); }
  void SetPlaybackTime(float seconds);

  // Engine side: what sounds, and the passing of real time.
  const Sound* mainSound() const { return mainPlaying_ ? &main_ : nullptr; }
  const std::vector<Sound>& oneShots() const { return oneShots_; }
  void Advance(double seconds, uint64_t frame);
  void DropOneShot(uint64_t id);
  // Loudness this source gives a sound, before distance: volume, mute and the scale.
  float Gain(const Sound& sound) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartMain(double position);
  bool AdvanceSound(Sound& sound, double seconds, bool looping) const;

  AudioClip* clip_ = nullptr;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = true;
  bool mute_ = false;
  float spatialBlend_ = 0;
  float minDistance_ = 1;
  float maxDistance_ = 500;

  bool mainPlaying_ = false;  // playing or paused
  bool paused_ = false;
  Sound main_;  // its position is kept while stopped, so a seek before Play starts there
  std::vector<Sound> oneShots_;
};

}  // namespace fl
