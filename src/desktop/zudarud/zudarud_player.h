#pragma once
// The music service's player: one source and one current song behind the computer's view (song
// list, transport, seek and volume sliders) and the phone's (title, cover, progress, transport and
// a pop-up volume bar). A switch moves the sound between the computer's speakers, heard in the
// room, and the phone, heard anywhere.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/world.h"

namespace fl {

class AudioClip;
class AudioSource;
class Image;
class Label;
class Slider;
class ZudarudContent;

class ZudarudPlayer : public Component, public Manager<ZudarudPlayer> {
 public:
  static constexpr float kVolumeBarSeconds = 3;

  std::vector<ZudarudContent*> SongList;
  int CurrentSongState = 0;
  Label* SongTime = nullptr;
  Label* SongName = nullptr;
  Label* ArtistName = nullptr;
  Slider* PlayLengthValue = nullptr;
  SceneObject* PlayButton = nullptr;
  SceneObject* PauseButton = nullptr;
  AudioSource* aSource = nullptr;
  AudioClip* CurrentClip = nullptr;
  SceneObject* PlayerButtons = nullptr;
  int _songLength = 0;
  int _PlayTime = 0;
  int _Seconds = 0;
  int _Minutes = 0;
  bool isRewind = false;
  SceneObject* RewindHandle = nullptr;
  Slider* VolumeSlider = nullptr;
  bool InDesktop = true;
  SceneObject* PhoneImage = nullptr;
  SceneObject* DesktopImage = nullptr;
  SceneObject* isPlaying = nullptr;
  Label* PhoneSongTime = nullptr;
  Label* PhoneSongName = nullptr;
  Label* PhoneArtistName = nullptr;
  Image* PhoneArtImage = nullptr;
  Slider* PhoneSlider = nullptr;
  SceneObject* PhonePhoneImage = nullptr;
  SceneObject* PhoneDesktopImage = nullptr;
  SceneObject* PhonePlayButton = nullptr;
  SceneObject* PhonePauseButton = nullptr;
  Slider* PhoneVolumeSlider = nullptr;
  float PhoneVolumeDisableDelay = 0;
  SceneObject* PhoneLaunchIcon = nullptr;

  void Start() override;

  void PlaySong(const std::string& SongState, AudioClip* _clip, const std::string& _Name, const std::string& _Artist);
  void Pause();
  void NextSong(int _value);
  void SliderRewindDown();
  void SliderRewindUp();
  void VolumeChange();
  void PhoneVolumeChange(float _volume);
  void SwitchPlatform();
  void PhoneCheckRegister();
  void SongTimeUpdate();
  // A row's title changed with the language: the labels of the song in play follow.
  void SongRenamed(const ZudarudContent& row);

 private:
  Routine Tick();
  Routine PhoneVolumeBar();
  void PlayRow(int index);
  void Pulse();
  void ShowPlaying(bool playing) const;

  uint64_t pulse_ = 0;
  bool volumeBarUp_ = false;
};

}  // namespace fl
