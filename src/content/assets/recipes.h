#pragma once
// The generators behind every asset name, gathered by group. Each group lives in its own file;
// the catalogue collects them, sorts them by name and caches what they make.
#include <string_view>
#include <vector>

#include "content/assets/assets.h"
#include "content/assets/music/score.h"

namespace fl::assets {

// The size is what make draws at, known without drawing, so that layout needs no pixels.
struct ImageRecipe {
  std::string_view name;
  ImageData (*make)(int variant);
  int variant = 0;
  int width = 0, height = 0;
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

// A group whose every picture is drawn at one size.
std::vector<ImageRecipe> OfSize(int width, int height, std::vector<ImageRecipe> group);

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
