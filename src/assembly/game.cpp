#include "assembly/game.h"

#include "ads/ads_module.h"
#include "assembly/scenes.h"
#include "careers/careers_module.h"
#include "content/assets/assets.h"
#include "content/assets/sound_store.h"
#include "desktop/desktop_module.h"
#include "frame/frame_module.h"
#include "kit/kit_module.h"
#include "life/life_module.h"
#include "money/money_module.h"
#include "phone/phone_module.h"
#include "platform/app/data_dir.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/texture.h"
#include "platform/ui/sprite.h"
#include "player/player_module.h"

namespace fl {

const std::vector<Module>& GameModules() {
  static const std::vector<Module> modules = {FrameModule(), PlayerModule(), LifeModule(),    MoneyModule(),
                                              PhoneModule(), AdsModule(),    DesktopModule(), CareersModule()};
  return modules;
}

namespace {

// Big enough for a task bar on a dense screen; the desktop scales it for the smaller places.
constexpr int kWindowIconSize = 64;

// Clips longer than this are rendered piece by piece while they play, not made whole up front.
std::optional<AudioClipData> ClipFromAssets(std::string_view name) {
  const auto info = assets::Info(name);
  if (!info) return std::nullopt;
  if (info->streamed) {
    const std::string key(name);
    return AudioClipData::Streamed(
        info->sampleRate, info->channels, info->length,
        [key](size_t start, size_t count, int16_t* out) { return assets::RenderSound(key, start, count, out); });
  }
  const assets::SoundData* sound = assets::Sound(name);
  if (!sound) return std::nullopt;
  return AudioClipData::Borrow(sound->sampleRate, sound->channels, sound->samples);
}

// Made for the engine alone: its pictures keep their own pixels, so the library keeps none.
std::optional<assets::ImageData> PictureFromAssets(std::string_view name) { return assets::DrawnPicture(name); }

// The same names in the same order as PictureFromAssets, without drawing anything: pictures are
// made when they are first drawn, so a run that draws nothing makes none.
std::optional<assets::ImageSize> SizeFromAssets(std::string_view name) {
  if (const auto sprite = assets::SpriteSize(name)) return sprite;
  return assets::TextureSize(name);
}

void InstallAssets() {
  // Sounds are made on a player's first start and read back from the cache folder on every later
  // one (the loading screen has them made ahead of the game scene: LevelLoader).
  static const bool kept = (assets::KeepSoundsIn(DefaultCacheDir()), true);
  (void)kept;
  Sprite::SetProvider(PictureFromAssets, SizeFromAssets);
  Texture::SetProvider(PictureFromAssets, SizeFromAssets);
  AudioClip::SetProvider(ClipFromAssets);
}

std::string ExportAssets(const std::filesystem::path& folder) {
  std::string error;
  return assets::ExportAll(folder, &error) ? std::string() : error;
}

// Each subsystem in the order it stands in the layers: the kit first, then the subsystems,
// then the scenes assembled from them. Every module's hooks run before any class is registered,
// so the classes may read what they registered (the modal screens).
void RegisterGame() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterKitClasses();
  for (const Module& module : GameModules()) {
    if (module.hooks) module.hooks();
  }
  for (const Module& module : GameModules()) {
    if (module.classes) module.classes();
  }
  AddKitDriverCommands();
  for (const Module& module : GameModules()) {
    if (module.commands) module.commands();
  }
  RegisterLaunchScene();
  RegisterGameScene();
}

}  // namespace

GameHooks FlatlifeGame() {
  GameHooks game;
  game.registerGame = RegisterGame;
  game.installAssets = InstallAssets;
  game.exportAssets = ExportAssets;
  game.launchScene = "Launch";
  game.windowIcon = [] {
    assets::ImageData icon = assets::GameIcon(kWindowIconSize);
    return ImageData{icon.width, icon.height, std::move(icon.rgba)};
  };
  return game;
}

}  // namespace fl
