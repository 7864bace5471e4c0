/*
 * Keeps two indexes into one sprite list: ImageState for the desktop and ImageStateSelector for
 * the preview. NextImage moves only the preview; SaveSelectedImage copies it to the desktop and
 * stores it for the next Start.
 */
#include "desktop/shell/wallpapers.h"

#include <string>

#include "content/alert_strings.h"
#include "kit/pref_keys.h"
#include "kit/services/notices.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

namespace fl {

// A stored index past the wallpapers there are (a damaged store) keeps the scene's choice.
void Wallpapers::Start() {
  // An entry that is missing or not an integer leaves ImageState as the scene set it.
  if (keys::StoredAs(Prefs(), keys::DesktopWallpaper, PrefType::Int)) {
    const int stored = Prefs().GetInt(keys::DesktopWallpaper);
    if (At(stored)) {
      ImageState = stored;
    } else {
      Log("Wallpapers: no wallpaper " + std::to_string(stored) + "; keeping " + std::to_string(ImageState));
    }
  }
  if (mainImage) mainImage->sprite = At(ImageState);
  if (selectorImage) selectorImage->sprite = At(ImageStateSelector);
}

void Wallpapers::NextImage(int _value) {
  const int count = static_cast<int>(WallpaperSprites.size());
  ImageStateSelector += _value;
  // Steps past either end wrap: with 4 sprites, 3 + 1 gives 0 and 0 - 1 gives 3.
  if (ImageStateSelector >= count) ImageStateSelector = 0;
  if (ImageStateSelector < 0) ImageStateSelector = count - 1;
  if (selectorImage) selectorImage->sprite = At(ImageStateSelector);
}

void Wallpapers::SaveSelectedImage() {
  ImageState = ImageStateSelector;
  if (mainImage) mainImage->sprite = At(ImageState);
  Prefs().SetInt(keys::DesktopWallpaper, ImageState);
  RaiseAlert(alert::kDone);
}

// Gives null for an index outside the list, which Start also uses to test the stored number.
Sprite* Wallpapers::At(int index) const {
  if (index < 0 || index >= static_cast<int>(WallpaperSprites.size())) return nullptr;
  return WallpaperSprites[static_cast<size_t>(index)];
}

}  // namespace fl

using fl::Wallpapers;

FL_REGISTER(Wallpapers) {
  FL_FIELD(WallpaperSprites);
  FL_FIELD(mainImage);
  FL_FIELD(ImageState);
  FL_FIELD(ImageStateSelector);
  FL_FIELD(selectorImage);
  FL_OP(NextImage);
  FL_OP(SaveSelectedImage);
}
