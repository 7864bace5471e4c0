#pragma once
// A named picture for images. Sprites come from the registry (Register) or, for names nobody
// registered, from the provider (the game's generated assets), asked once per name. A provided
// sprite knows its name and size from the start (all that layout asks of it) and makes its pixels
// only when it is first drawn.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/atlas.h"
#include "platform/render/image_data.h"
#include "platform/render/texture.h"

namespace fl {

class Sprite {
 public:
  Sprite(std::string name, ImageData image);
  Sprite(std::string name, ImageSize size, PixelSource pixels);

  const std::string& name() const { return name_; }
  int width() const { return texture_.width(); }
  int height() const { return texture_.height(); }
  bool usable() const { return texture_.usable(); }
  Texture& texture() { return texture_; }

  // Sprites up to this size each way share the interface's atlas; larger ones draw from their
  // own texture.
  static constexpr int kLargestInAtlas = 256;
  bool InAtlas() const { return usable() && width() <= kLargestInAtlas && height() <= kLargestInAtlas; }
  // Its picture's corners in the atlas, in texels, placing it first when needed; false if it is
  // not an atlas sprite or there is no room.
  bool AtlasTexels(Vec2& topLeft, Vec2& bottomRight);

  // Adds or replaces (in place: images that show it see the new picture) a sprite.
  static Sprite* Register(std::string name, ImageData image);
  static Sprite* FindByName(std::string_view name);
  template <class F>
  static void SetProvider(F provider) {
    SetSource(MakeImageSource(std::move(provider)));
  }
  // With a size provider, a name it knows is made from its size, its pixels asked for when drawn.
  template <class F, class S>
  static void SetProvider(F provider, S sizes) {
    SetSource(MakeImageSource(std::move(provider)), MakeImageSizeSource(std::move(sizes)));
  }
  static void SetProvider(std::nullptr_t) { SetSource(nullptr); }
  static void SetSource(ImageSource source, ImageSizeSource sizes = nullptr);

 private:
  std::string name_;
  Texture texture_;
  uint64_t atlasEpoch_ = 0;
  int atlasX_ = 0, atlasY_ = 0;
};

}  // namespace fl
