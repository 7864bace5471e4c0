#include "life/fridge/fridge_system.h"

#include <cmath>
#include <string>
#include <utility>

#include "kit/label_text.h"
#include "kit/services/notices.h"
#include "kit/services/wallet.h"
#include "kit/show.h"
#include "life/fridge/food.h"
#include "life/fridge/fridge_levels.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/core/value.h"
#include "platform/ui/label.h"

namespace fl {

void FridgeSystem::Start() {
  for (Food* cell : FoodCells) {
    if (cell) cell->LoadFood();
  }
  CheckCurrentFoodCount();
}

int FridgeSystem::Capacity() const { return fridgeLevel ? fridgeLevel->MaxFoodCount : FridgeLevels::kCapacity[0]; }

Food* FridgeSystem::FirstFreeCell() const {
  for (Food* cell : FoodCells) {
    if (cell && cell->foodName.empty()) return cell;
  }
  return nullptr;
}

// Money first, then room: a full fridge with too little money says the money is short.
void FridgeSystem::AddFoodToFridge(float _price, std::string _name) {
  if (!std::isfinite(_price) || _price < 0 || !Food::KindOf(_name)) {
    Log("FridgeSystem: no food \"" + _name + "\" is sold for " + ShortestFloat(_price));
    return;
  }
  if (!CanAfford(_price, Afford::kPriceBelowBalance)) {
    RaiseAlert(alert::kNoMoney);
    return;
  }
  Food* cell = FirstFreeCell();
  if (FoodCount >= Capacity() || !cell) {
    RaiseAlert(alert::kFridgeFull);
    return;
  }
  RaiseAlert(alert::kDone);
  if (!SpendAtBank(_price, Afford::kPriceBelowBalance)) return;
  cell->SelectFood(std::move(_name));
  cell->SaveFood();
  CheckCurrentFoodCount();
}

// A cell that holds food is always shown, even past the size's slots (a level stored lower than
// the food it held), so that no food is left where the player cannot reach it.
void FridgeSystem::CheckCurrentFoodCount() {
  FoodCount = 0;
  for (Food* cell : FoodCells) {
    if (!cell || cell->foodName.empty()) continue;
    ++FoodCount;
    Show(&cell->object());
  }
  WriteLabel(FoodCountText, std::to_string(FoodCount) + " / " + std::to_string(Capacity()));
}

}  // namespace fl

using fl::FridgeSystem;

FL_REGISTER(FridgeSystem) {
  FL_FIELD(FoodCount);
  FL_FIELD(FoodCountText);
  FL_FIELD(fridgeLevel);
  FL_FIELD(FoodCells);
  FL_OP(CheckCurrentFoodCount);
}
