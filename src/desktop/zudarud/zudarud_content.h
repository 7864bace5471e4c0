#pragma once
// One song row of the music service: its cover, clip, title and artist. The row's object is
// named by its index in the player's list ("0", "1", ...).
#include <string>

#include "content/strings.h"
#include "platform/core/component.h"
#include "settings/language_manager.h"

namespace fl {

class AudioClip;
class Image;
class Label;

class ZudarudContent : public Component, public LanguageListener {
 public:
  Image* img = nullptr;
  AudioClip* SongClip = nullptr;
  std::string SongName;
  std::string ArtistName;
  Label* SongNameText = nullptr;
  Label* ArtistNameText = nullptr;
  SceneObject* isPlayingPos = nullptr;

  // The title in both languages, where the song has one of each.
  const LocalText* titles = nullptr;

  void OnEnable() override;
  void PlaySong();
  // The title in the language in effect.
  std::string Title() const;
  void OnLanguageChanged() override;
};

// The seek slider's hold: while it is held the time label follows it, and letting go seeks.
class ZudarudSeek : public Component {
 public:
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
};

// The play icon of a song row, shown while the pointer is over the row.
class ZudarudButton : public Component {
 public:
  SceneObject* Play = nullptr;

  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
};

}  // namespace fl
