#pragma once
// The wallpaper chooser: flips through the wallpapers in a preview and puts the chosen one on the
// desktop, where it stays across runs.
#include <vector>

#include "platform/core/component.h"

namespace fl {

class Image;
class Sprite;

class Wallpapers : public Component {
 public:
  std::vector<Sprite*> WallpaperSprites;
  Image* mainImage = nullptr;
  int ImageState = 0;
  int ImageStateSelector = 0;
  Image* selectorImage = nullptr;

  void Start() override;
  void NextImage(int _value);
  void SaveSelectedImage();

 private:
  Sprite* At(int index) const;
};

}  // namespace fl
