/*
 * Plays one song at a time through aSource and mirrors it on the computer's and the phone's
 * controls. Rows, transport buttons and the automatic advance all end in PlaySong, which sets
 * clip, length, index, labels and row mark together. A routine begun in Start polls the source
 * through SongTimeUpdate, which moves the sliders and starts the next song near the end. While the
 * seek slider is held, isRewind turns that update into a preview. CurrentSongState indexes
 * SongList but is parsed from the row object's name, so the two must agree.
 */
#include "desktop/zudarud/zudarud_player.h"

#include <charconv>
#include <cmath>

#include "desktop/zudarud/zudarud_content.h"
#include "kit/app_registration.h"
#include "kit/desktop_apps.h"
#include "kit/label_text.h"
#include "kit/pref_keys.h"
#include "kit/show.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/reflection.h"
#include "platform/core/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace fl {
namespace {

constexpr double kTickSeconds = 0.1;
constexpr float kPulseScale = 0.75f;
constexpr float kPulseSeconds = 0.5f;

std::string TwoDigits(int value) {
  std::string digits = std::to_string(value);
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  return digits;
}

// "1:05" and the length "3:20", joined by the label's own separator.
std::string TimeText(int minutes, int seconds, int length, const char* separator) {
  // A length of 200 seconds splits into 200 / 60 = 3 minutes and 200 % 60 = 20 seconds.
  return std::to_string(minutes) + ":" + TwoDigits(seconds) + separator + std::to_string((length / 60) % 60) + ":" +
         TwoDigits(length % 60);
}

void SetSlider(Slider* slider, float value) {
  // Without notifying, so a slider moved by code does not act like one moved by the player.
  if (slider) slider->SetValueWithoutNotify(value);
}

}  // namespace

void ZudarudPlayer::Start() {
  StartRoutine(Tick());
  // This flips InDesktop, so its default of true becomes false here and the sound starts out as
  // the phone's.
  SwitchPlatform();
  PhoneCheckRegister();
}

Routine ZudarudPlayer::Tick() {
  for (;;) {
    // The buttons stay hidden until a first song has been chosen.
    if (CurrentClip) {
      Show(PlayerButtons);
      SongTimeUpdate();
    } else {
      Hide(PlayerButtons);
    }
    co_await WaitSeconds(kTickSeconds);
  }
}

void ZudarudPlayer::PlaySong(const std::string& SongState, AudioClip* _clip, const std::string& _Name,
                             const std::string& _Artist) {
  if (!aSource) return;
  if (aSource->isPlaying()) {
    aSource->Stop();
    aSource->SetPlaybackTime(0);
  }
  CurrentClip = _clip;
  aSource->SetClip(_clip);
  aSource->Play();
  _songLength = _clip ? static_cast<int>(_clip->length()) : 0;
  WriteLabel(SongName, _Name);
  WriteLabel(ArtistName, _Artist);
  int index = 0;
  // A name that does not start with a number leaves index at 0.
  std::from_chars(SongState.data(), SongState.data() + SongState.size(), index);
  CurrentSongState = index;
  if (PlayLengthValue) PlayLengthValue->SetMaxValue(static_cast<float>(_songLength));
  SongTimeUpdate();
  if (isPlaying) {
    // The old mark's pulse has to end before its scale is reset, or the tween would go on changing
    // it.
    world().tweens().Cancel(pulse_);
    isPlaying->SetActive(false);
    isPlaying->SetLocalScale({1, 1, 1});
  }
  isPlaying = nullptr;
  // An index outside the list marks no row and leaves the cover as it was.
  if (CurrentSongState >= 0 && static_cast<size_t>(CurrentSongState) < SongList.size()) {
    const ZudarudContent* row = SongList[static_cast<size_t>(CurrentSongState)];
    isPlaying = row->isPlayingPos;
    if (isPlaying) {
      isPlaying->SetActive(true);
      Pulse();
    }
    if (PhoneArtImage && row->img) PhoneArtImage->sprite = row->img->sprite;
  }
  WriteLabel(PhoneSongName, _Name);
  WriteLabel(PhoneArtistName, _Artist);
  if (PhoneSlider) PhoneSlider->SetMaxValue(static_cast<float>(_songLength));
  ShowPlaying(true);
}

void ZudarudPlayer::Pulse() {
  if (!isPlaying) return;
  pulse_ = world().tweens().Scale(*isPlaying, {kPulseScale, kPulseScale, 1}, kPulseSeconds).SetLoopPingPong().id();
}

void ZudarudPlayer::SongTimeUpdate() {
  // While the slider is held, the time comes from the slider and nothing writes back to it, so the
  // handle stays under the pointer; the automatic advance waits too.
  if (isRewind) {
    const int position = PlayLengthValue ? static_cast<int>(PlayLengthValue->value()) : 0;
    _PlayTime = position;
    _Seconds = position % 60;
    _Minutes = (position / 60) % 60;
    WriteLabel(SongTime, TimeText(_Minutes, _Seconds, _songLength, " / "));
    return;
  }
  _PlayTime = aSource ? static_cast<int>(aSource->playbackTime()) : 0;
  // In wide numbers: a length set from outside may be the smallest int.
  if (int64_t{_PlayTime} >= int64_t{_songLength} - 1) {
    // The length has lost its fraction: a clip of 200.7 seconds counts as 200 and gives way once
    // the position reads 199.
    NextSong(1);
    // Read again because the source may now be on another song, and the old position would put the
    // sliders at its end.
    _PlayTime = aSource ? static_cast<int>(aSource->playbackTime()) : 0;
  }
  SetSlider(PlayLengthValue, static_cast<float>(_PlayTime));
  _Seconds = _PlayTime % 60;
  _Minutes = (_PlayTime / 60) % 60;
  WriteLabel(SongTime, TimeText(_Minutes, _Seconds, _songLength, " / "));
  SetSlider(PhoneSlider, static_cast<float>(_PlayTime));
  WriteLabel(PhoneSongTime, TimeText(_Minutes, _Seconds, _songLength, "\n "));
}

void ZudarudPlayer::PlayRow(int index) {
  if (index < 0 || static_cast<size_t>(index) >= SongList.size()) return;
  ZudarudContent* row = SongList[static_cast<size_t>(index)];
  // The song may start without a click on its row, so the title is brought up to date here as
  // well.
  row->SongName = row->Title();
  PlaySong(row->object().name(), row->SongClip, row->SongName, row->ArtistName);
}

void ZudarudPlayer::ShowPlaying(bool playing) const {
  for (SceneObject* play : {PlayButton, PhonePlayButton}) SetShown(play, !playing);
  for (SceneObject* pause : {PauseButton, PhonePauseButton}) SetShown(pause, playing);
}

void ZudarudPlayer::Pause() {
  // With nothing chosen yet, the play button starts the first song.
  if (!CurrentClip) {
    PlayRow(0);
    return;
  }
  if (!aSource) return;
  if (aSource->isPlaying()) {
    aSource->Pause();
    ShowPlaying(false);
    world().tweens().Cancel(pulse_);
  } else {
    aSource->UnPause();
    ShowPlaying(true);
    // Pausing cancelled the pulse, so resuming needs a new one.
    Pulse();
  }
}

void ZudarudPlayer::NextSong(int _value) {
  if (SongList.empty()) return;
  if (aSource) {
    aSource->Stop();
    aSource->SetPlaybackTime(0);
  }
  CurrentSongState += _value;
  const int count = static_cast<int>(SongList.size());
  // Going past an end lands on the opposite one: with 5 songs, 4 + 1 gives 0 and 0 - 1 gives 4.
  if (CurrentSongState >= count) CurrentSongState = 0;
  if (CurrentSongState < 0) CurrentSongState = count - 1;
  PlayRow(CurrentSongState);
}

void ZudarudPlayer::SliderRewindDown() {
  isRewind = true;
  Show(RewindHandle);
}

// A seek moves the song and leaves it playing or paused as it was: the buttons keep telling the
// truth.
void ZudarudPlayer::SliderRewindUp() {
  isRewind = false;
  if (aSource && CurrentClip) {
    // Has to be read before Stop, which would make it false for both cases.
    const bool playing = aSource->isPlaying();
    aSource->Stop();
    aSource->SetPlaybackTime(PlayLengthValue ? PlayLengthValue->value() : 0);
    aSource->Play();
    // Playing first and then pausing leaves a paused song at the new position, ready for Pause to
    // resume.
    if (!playing) aSource->Pause();
  }
  Hide(RewindHandle);
}

void ZudarudPlayer::VolumeChange() {
  if (!aSource) return;
  if (VolumeSlider) aSource->SetVolume(VolumeSlider->value());
  SetSlider(PhoneVolumeSlider, aSource->volume());
}

// The argument is a step, not a level: 0.1 raises the volume and -0.1 lowers it. Both sliders then
// take the value read back from the source.
void ZudarudPlayer::PhoneVolumeChange(float _volume) {
  if (!aSource) return;
  aSource->SetVolume(aSource->volume() + _volume);
  SetSlider(PhoneVolumeSlider, aSource->volume());
  SetSlider(VolumeSlider, aSource->volume());
  PhoneVolumeDisableDelay = kVolumeBarSeconds;
  // A further press only renews the three-second delay; a second routine would count the same
  // delay down twice as fast.
  if (!volumeBarUp_) StartRoutine(PhoneVolumeBar());
}

Routine ZudarudPlayer::PhoneVolumeBar() {
  volumeBarUp_ = true;
  SceneObject* bar = PhoneVolumeSlider ? &PhoneVolumeSlider->object() : nullptr;
  Show(bar);
  while (PhoneVolumeDisableDelay > 0) {
    PhoneVolumeDisableDelay -= time().deltaTime;
    co_await WaitFrame();
  }
  Hide(bar);
  volumeBarUp_ = false;
}

// Each call flips the target. In the room the spatial blend is 1, on the phone 0, and the two
// pairs of images swap with it.
void ZudarudPlayer::SwitchPlatform() {
  InDesktop = !InDesktop;
  if (aSource) aSource->SetSpatialBlend(InDesktop ? 1.0f : 0.0f);
  for (SceneObject* phone : {PhoneImage, PhonePhoneImage}) SetShown(phone, InDesktop);
  for (SceneObject* desktop : {DesktopImage, PhoneDesktopImage}) SetShown(desktop, !InDesktop);
}

void ZudarudPlayer::SongRenamed(const ZudarudContent& row) {
  // CurrentSongState is 0 before any song is played, so without the clip test the first row would
  // pass for the song in play.
  if (!CurrentClip || CurrentSongState < 0 || static_cast<size_t>(CurrentSongState) >= SongList.size()) return;
  if (SongList[static_cast<size_t>(CurrentSongState)] != &row) return;
  WriteLabel(SongName, row.SongName);
  WriteLabel(PhoneSongName, row.SongName);
}

// Runs at Start and again after a purchase, so the icon appears without a restart.
void ZudarudPlayer::PhoneCheckRegister() { SetShown(PhoneLaunchIcon, AppRegistered(desktop::kZudarudApp.signIn)); }

}  // namespace fl

using fl::ZudarudPlayer;

FL_REGISTER(ZudarudPlayer) {
  FL_FIELD(CurrentSongState);
  FL_FIELD(SongTime);
  FL_FIELD(SongName);
  FL_FIELD(ArtistName);
  FL_FIELD(PlayLengthValue);
  FL_FIELD(PlayButton);
  FL_FIELD(PauseButton);
  FL_FIELD(aSource);
  FL_FIELD(CurrentClip);
  FL_FIELD(PlayerButtons);
  FL_FIELD(_songLength);
  FL_FIELD(_PlayTime);
  FL_FIELD(_Seconds);
  FL_FIELD(_Minutes);
  FL_FIELD(isRewind);
  FL_FIELD(RewindHandle);
  FL_FIELD(VolumeSlider);
  FL_FIELD(InDesktop);
  FL_FIELD(PhoneImage);
  FL_FIELD(DesktopImage);
  FL_FIELD(isPlaying);
  FL_FIELD(PhoneSongTime);
  FL_FIELD(PhoneSongName);
  FL_FIELD(PhoneArtistName);
  FL_FIELD(PhoneArtImage);
  FL_FIELD(PhoneSlider);
  FL_FIELD(PhonePhoneImage);
  FL_FIELD(PhoneDesktopImage);
  FL_FIELD(PhonePlayButton);
  FL_FIELD(PhonePauseButton);
  FL_FIELD(PhoneVolumeSlider);
  FL_FIELD(PhoneVolumeDisableDelay);
  FL_FIELD(PhoneLaunchIcon);
  FL_OP(Pause);
  FL_OP(NextSong);
  FL_OP(SliderRewindDown);
  FL_OP(SliderRewindUp);
  FL_OP(VolumeChange);
  FL_OP(PhoneVolumeChange);
  FL_OP(SwitchPlatform);
  FL_OP(PhoneCheckRegister);
}
