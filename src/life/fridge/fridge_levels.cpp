/*
 * Turns one number, the level, into capacity, marks, slots, price tag and model. Start restores
 * the level and UpgradeLevel pays for the next one and stores it; both then run LevelCheck, which
 * derives the rest. FridgeSystem reads MaxFoodCount as its capacity, so LevelCheck must run before
 * the food is recounted.
 */
#include "life/fridge/fridge_levels.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "kit/pref_keys.h"
#include "kit/services/notices.h"
#include "kit/services/wallet.h"
#include "kit/show.h"
#include "life/fridge/fridge_system.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/prefs/pref_store.h"

namespace fl {

void FridgeLevels::Start() {
  ReadStoredLevel();
  LevelCheck();
}

// Only a fault stores a level the fridge has no model for: it reads as the nearest level there is,
// so a fridge bought bigger stays big and none is smaller than the first.
void FridgeLevels::ReadStoredLevel() {
  const PrefStore& store = Prefs();
  // A value of another type counts as level 0.
  const int stored = keys::StoredAs(store, keys::FridgeLevel, PrefType::Int) ? store.GetInt(keys::FridgeLevel) : 0;
  FridgeLevel = std::clamp(stored, 0, kTopLevel);
  if (stored != FridgeLevel) {
    Log("FridgeLevels: \"" + std::string(keys::FridgeLevel) + "\" holds " + std::to_string(stored) +
        "; reading it as " + std::to_string(FridgeLevel));
  }
}

void FridgeLevels::UpgradeLevel() {
  if (FridgeLevel >= kTopLevel) {
    RaiseAlert(alert::kFridgeAtTopLevel);
    return;
  }
  // A negative level cast to size_t would index far outside the cost array.
  if (FridgeLevel < 0) FridgeLevel = 0;
  // Payment precedes every change, so a failed one leaves level and store as they were. Level 0
  // pays 250, level 1 pays 500.
  if (!SpendAtBank(kUpgradeCost[static_cast<size_t>(FridgeLevel)], Afford::kPriceUpToBalance)) return;
  ++FridgeLevel;
  Prefs().SetInt(keys::FridgeLevel, FridgeLevel);
  LevelCheck();
  // The count text includes the capacity: "6 / 6" becomes "6 / 12" once LevelCheck has run.
  if (FridgeSystem* fridge = FridgeSystem::Instance()) fridge->CheckCurrentFoodCount();
}

void FridgeLevels::LevelCheck() {
  const int level = std::clamp(FridgeLevel, 0, kTopLevel);
  for (size_t i = 0; i < level_lines.size(); ++i) SetShown(level_lines[i], static_cast<int>(i) <= level);
  MaxFoodCount = kCapacity[static_cast<size_t>(level)];
  for (size_t i = 0; i < fridgeObjects.size(); ++i) SetShown(fridgeObjects[i], static_cast<int>(i) == level);
  SetShown(f250, level == 0);
  SetShown(f500, level == 1);
  // Slots are only shown here, not hidden; they start hidden when built. The smaller bound keeps a
  // short list from being overrun.
  const size_t slots = std::min(level_blocks.size(), static_cast<size_t>(MaxFoodCount));
  for (size_t i = 0; i < slots; ++i) Show(level_blocks[i]);
}

}  // namespace fl

using fl::FridgeLevels;

FL_REGISTER(FridgeLevels) {
  FL_FIELD(FridgeLevel);
  FL_FIELD(MaxFoodCount);
  FL_FIELD(level_lines);
  FL_FIELD(level_blocks);
  FL_FIELD(fridgeObjects);
  FL_FIELD(f250);
  FL_FIELD(f500);
  FL_OP(UpgradeLevel);
  FL_OP(LevelCheck);
}
