#include "platform/ui/sprite.h"

#include <map>

namespace fl {
namespace {

struct SpriteRegistry {
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> byName;
  std::map<std::string, bool, std::less<>> unknown;
  ImageSource source;
};

SpriteRegistry& Sprites() {
  static SpriteRegistry registry;
  return registry;
}

}  // namespace

Sprite::Sprite(std::string name, ImageData image)
    : name_(name), texture_("sprite " + name, std::move(image), TextureWrap::Clamp) {}

Sprite* Sprite::Register(std::string name, ImageData image) {
  SpriteRegistry& r = Sprites();
  r.unknown.erase(name);
  auto& slot = r.byName[name];
  if (slot) {
    slot->texture_.Reset(std::move(image));
    slot->atlasEpoch_ = 0;
  } else {
    slot = std::make_unique<Sprite>(name, std::move(image));
  }
  return slot.get();
}

Sprite* Sprite::FindByName(std::string_view name) {
  SpriteRegistry& r = Sprites();
  if (auto it = r.byName.find(name); it != r.byName.end()) return it->second.get();
  if (!r.source || r.unknown.count(name)) return nullptr;
  ImageData image;
  if (!r.source(name, image)) {
    r.unknown.emplace(std::string(name), true);
    return nullptr;
  }
  return Register(std::string(name), std::move(image));
}

bool Sprite::AtlasTexels(Vec2& topLeft, Vec2& bottomRight) {
  if (!InAtlas()) return false;
  Atlas& atlas = Atlas::Get();
  if (atlasEpoch_ != atlas.epoch()) {
    if (!atlas.Place(width() + 2, height() + 2, atlasX_, atlasY_)) return false;
    atlas.WritePicture(atlasX_, atlasY_, texture_.image());
    atlasEpoch_ = atlas.epoch();
  }
  topLeft = {static_cast<float>(atlasX_ + 1), static_cast<float>(atlasY_ + 1)};
  bottomRight = topLeft + Vec2(static_cast<float>(width()), static_cast<float>(height()));
  return true;
}

void Sprite::SetSource(ImageSource source) {
  Sprites().source = std::move(source);
  Sprites().unknown.clear();
}

}  // namespace fl
