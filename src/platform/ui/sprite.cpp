/*
 * Keeps the named sprites in one registry and places each in the picture atlas when its corners
 * are first asked for, a placement that holds only while the sprite's stored epoch equals the
 * atlas's.
 */
#include "platform/ui/sprite.h"

#include "platform/core/named_resources.h"

namespace fl {
namespace {

NamedResources<Sprite>& Sprites() {
  static NamedResources<Sprite> registry;
  return registry;
}

}  // namespace

Sprite::Sprite(std::string name, ImageData image)
    : name_(name), texture_("sprite " + name, std::move(image), TextureWrap::Clamp) {}

Sprite::Sprite(std::string name, ImageSize size, PixelSource pixels)
    : name_(name), texture_("sprite " + name, size, std::move(pixels), TextureWrap::Clamp) {}

Sprite* Sprite::Register(std::string name, ImageData image) {
  if (Sprite* taken = Sprites().Registered(name)) {
    taken->texture_.Reset(std::move(image));
    // Back to the value of a sprite not yet placed, so that the next AtlasTexels() finds room for
    // the new picture, whose size may differ.
    taken->atlasEpoch_ = 0;
    return taken;
  }
  auto made = std::make_unique<Sprite>(name, std::move(image));
  return Sprites().Add(std::move(name), std::move(made));
}

Sprite* Sprite::FindByName(std::string_view name) { return Sprites().Find(name); }

bool Sprite::AtlasTexels(Vec2& topLeft, Vec2& bottomRight) {
  if (!InAtlas()) return false;
  Atlas& atlas = Atlas::Get();
  if (atlasEpoch_ != atlas.epoch()) {
    // One texel of border on each side: a 64 x 32 sprite takes 66 x 34, and placed at (10, 20) its
    // corners are (11, 21) and (75, 53).
    if (!atlas.Place(width() + 2, height() + 2, atlasX_, atlasY_)) return false;
    // The atlas holds the picture now; should it start over, the pixels are made again.
    if (atlas.WritePicture(atlasX_, atlasY_, texture_.image())) texture_.LetGoOfPixels();
    // Reached only once placed, so a sprite that found no room tries again on the next call.
    atlasEpoch_ = atlas.epoch();
  }
  topLeft = {static_cast<float>(atlasX_ + 1), static_cast<float>(atlasY_ + 1)};
  bottomRight = topLeft + Vec2(static_cast<float>(width()), static_cast<float>(height()));
  return true;
}

void Sprite::SetSource(ImageSource source, ImageSizeSource sizes) {
  if (!source) return Sprites().SetProvider(nullptr);
  Sprites().SetProvider([source = std::move(source), sizes = std::move(sizes)](std::string_view name) {
    return ProvidedPicture<Sprite>(source, sizes, name);
  });
}

}  // namespace fl
