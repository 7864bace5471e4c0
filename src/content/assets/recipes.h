#pragma once
// The generators behind every asset name, gathered by group. Each group lives in its own file;
// the catalogue collects them, sorts them by name and caches what they make.
#include <string_view>
#include <vector>

#include "content/assets/assets.h"
#include "content/assets/music/score.h"

namespace fl::assets {

struct ImageRecipe {
  std::string_view name;
  ImageData (*make)(int variant);
  int variant = 0;
};

struct SoundRecipe {
  std::string_view name;
  SoundData (*make)(int variant);
  int variant = 0;
  bool loopable = false;
};

struct MusicRecipe {
  std::string_view name;
  Score (*score)(int variant);
  int variant = 0;
};

// Sprites.
std::vector<ImageRecipe> NeedSprites();
std::vector<ImageRecipe> FaceSprites();
std::vector<ImageRecipe> AppIconSprites();
std::vector<ImageRecipe> WallpaperSprites();
std::vector<ImageRecipe> FoodSprites();
std::vector<ImageRecipe> SlotSprites();
std::vector<ImageRecipe> MoneySprites();
std::vector<ImageRecipe> CoverSprites();
std::vector<ImageRecipe> InterfaceSprites();
std::vector<ImageRecipe> CareerSprites();
std::vector<ImageRecipe> HudSprites();

// Textures.
std::vector<ImageRecipe> SurfaceTextures();

// Short sounds.
std::vector<SoundRecipe> InterfaceSounds();
std::vector<SoundRecipe> WorldSounds();
std::vector<SoundRecipe> HouseholdSounds();
std::vector<SoundRecipe> GameSounds();

// Long sounds.
std::vector<MusicRecipe> MusicRecipes();

}  // namespace fl::assets
