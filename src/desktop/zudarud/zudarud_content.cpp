/*
 * Connects the song rows and the seek slider to the one ZudarudPlayer. A row works out its title
 * for the current language, keeps it in SongName and hands it over with its clip when played. The
 * seek and hover handlers only pass pointer events on.
 */
#include "desktop/zudarud/zudarud_content.h"

#include "desktop/zudarud/zudarud_player.h"
#include "kit/show.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/reflection.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace fl {

void ZudarudContent::OnEnable() {
  SongName = Title();
  if (SongNameText) SongNameText->text = SongName;
  if (ArtistNameText) ArtistNameText->text = ArtistName;
}

void ZudarudContent::PlaySong() {
  SongName = Title();
  // The object's name travels as text and the player parses it back into the list index.
  if (ZudarudPlayer* player = ZudarudPlayer::Instance())
    player->PlaySong(object().name(), SongClip, SongName, ArtistName);
}

std::string ZudarudContent::Title() const {
  // SongName doubles as the fallback when there are no translations or none for this language.
  if (!titles) return SongName;
  const std::string_view* shown = ChooseText(CurrentLanguage(), titles->en, titles->ru);
  return shown ? std::string(*shown) : SongName;
}

void ZudarudContent::OnLanguageChanged() {
  // Must be set before SongRenamed, which copies SongName from the row.
  SongName = Title();
  if (SongNameText) SongNameText->text = SongName;
  if (ZudarudPlayer* player = ZudarudPlayer::Instance()) player->SongRenamed(*this);
}

// Press and release belong together: the player holds back its time updates until the release.
void ZudarudSeek::OnPointerDown(const PointerEvent&) {
  if (ZudarudPlayer* p = ZudarudPlayer::Instance()) p->SliderRewindDown();
}

void ZudarudSeek::OnPointerUp(const PointerEvent&) {
  if (ZudarudPlayer* p = ZudarudPlayer::Instance()) p->SliderRewindUp();
}

void ZudarudButton::OnPointerEnter(const PointerEvent&) { Show(Play); }

void ZudarudButton::OnPointerExit(const PointerEvent&) { Hide(Play); }

}  // namespace fl

using fl::ZudarudButton;
using fl::ZudarudContent;
using fl::ZudarudSeek;

FL_REGISTER(ZudarudContent) {
  FL_FIELD(img);
  FL_FIELD(SongClip);
  FL_FIELD(SongName);
  FL_FIELD(ArtistName);
  FL_FIELD(SongNameText);
  FL_FIELD(ArtistNameText);
  FL_FIELD(isPlayingPos);
  FL_OP(PlaySong);
}

FL_REGISTER(ZudarudButton) { FL_FIELD(Play); }

FL_REGISTER(ZudarudSeek) {}
