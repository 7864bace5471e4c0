/*
 * Restores, shows, saves and eats the content of one fridge cell, with foodName as the state the
 * steps share. LoadFood turns the stored text into a known food or a free cell, then hides the
 * pictures and selects. A tap runs RemoveFood, which feeds the player, frees the cell, has the
 * fridge recount and stores the result. SelectFood changes only memory and pictures, so its caller
 * saves.
 */
#include "life/fridge/food.h"

#include <array>

#include "kit/services/notices.h"
#include "life/fridge/fridge_system.h"
#include "life/needs.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/prefs/pref_store.h"
#include "ui/audio_ui_source.h"

namespace fl {

std::span<const Food::Kind> Food::Kinds() { return kFoodTable; }

std::optional<Food::Kind> Food::KindOf(std::string_view name) {
  for (const Kind& kind : kFoodTable) {
    if (kind.name == name) return kind;
  }
  return std::nullopt;
}

// Only a fault stores anything but a food's name or the empty text under a cell: such a cell reads
// as free, so that it neither fills the fridge unseen nor hands out a meal that is no food.
void Food::LoadFood() {
  const std::string& key = object().name();
  const std::optional<PrefEntry> entry = Prefs().Entry(key);
  std::string stored;
  if (entry && entry->type == PrefType::String) {
    stored = entry->stringValue;
  } else if (entry) {
    Log("Food: \"" + key + "\" holds a number, not a food; the cell reads as free");
  }
  if (!stored.empty() && !KindOf(stored)) {
    Log("Food: \"" + key + "\" holds \"" + stored + "\", which is no food; the cell reads as free");
    stored.clear();
  }
  HidePictures();
  SelectFood(stored);
}

void Food::SaveFood() { Prefs().SetString(object().name(), foodName); }

// It shows a match but hides nothing, so the earlier picture must already be hidden: LoadFood does
// that first, and a purchase selects only into a free cell.
void Food::SelectFood(std::string _FoodName) {
  foodName = std::move(_FoodName);
  for (SceneObject* picture : image) {
    if (picture && picture->name() == foodName) picture->SetActive(true);
  }
}

void Food::RemoveFood() {
  if (foodName.empty()) return;
  const Needs* needs = Needs::Instance();
  // Hunger counts fullness: 98.5 still eats, 99 is refused and the food stays.
  if (needs && needs->hunger >= kFullUp) {
    RaiseAlert(alert::kNotHungry);
    return;
  }
  // The meal is taken while foodName still names it; the name is cleared before the recount, so
  // this cell no longer counts, and before saving, so the freed cell is what gets stored.
  TakeHunger(foodName);
  foodName.clear();
  if (FridgeSystem* fridge = FridgeSystem::Instance()) fridge->CheckCurrentFoodCount();
  HidePictures();
  SaveFood();
}

void Food::TakeHunger(std::string _food) {
  const std::optional<Kind> kind = KindOf(_food);
  if (!kind) return;
  if (Needs* needs = Needs::Instance()) needs->TakeHunger(kind->hunger);
  PlayUiSound(kind->drink ? drinkingClip : eatClip, kSoundPitch, kSoundVolume);
}

void Food::HidePictures() const {
  for (SceneObject* picture : image) {
    if (picture) picture->SetActive(false);
  }
}

}  // namespace fl

using fl::Food;

FL_REGISTER(Food) {
  FL_FIELD(image);
  FL_FIELD(foodName);
  FL_FIELD(eatClip);
  FL_FIELD(drinkingClip);
  FL_OP(LoadFood);
  FL_OP(SaveFood);
  FL_OP(SelectFood);
  FL_OP(RemoveFood);
  FL_OP(TakeHunger);
}
