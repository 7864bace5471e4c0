/*
 * Holds the computer's level and carries out its purchase. Awake reads the stored level and shows
 * the matching model; Upgrade charges for the step, then updates the model, the stored value and
 * the listeners. The top level follows from the length of the price list, so adding a price also
 * adds a level.
 */
#include "desktop/shell/desktop_manager.h"

#include <algorithm>
#include <string>

#include "content/alert_strings.h"
#include "kit/pref_keys.h"
#include "kit/services/notices.h"
#include "kit/services/wallet.h"
#include "kit/show.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "ui/audio_ui_source.h"

namespace fl {

// A stored level past the models this computer has (a store from a game with more levels, or a
// damaged one) stands for the highest level there is.
void DesktopManager::Awake() {
  DesktopLevel = keys::ReadInt(Prefs(), keys::DesktopLVL, DesktopLevel);
  // An empty price list makes HighestLevel -1, and the first test keeps that from becoming the
  // level. With four prices the top is 3, so a stored 7 is read as 3.
  if (HighestLevel() >= 0 && DesktopLevel > HighestLevel()) {
    Log("DesktopManager: level " + std::to_string(DesktopLevel) + " read as " + std::to_string(HighestLevel()));
    DesktopLevel = HighestLevel();
  }
  ShowModel();
}

float DesktopManager::CostAt(int level) const {
  // Must come before the clamp, whose upper bound would be -1, below its lower bound of 0.
  if (DesktopUpgradeCosts.empty()) return 0;
  return DesktopUpgradeCosts[static_cast<size_t>(std::clamp(level, 0, HighestLevel()))];
}

void DesktopManager::Upgrade() {
  if (DesktopLevel >= HighestLevel()) {
    RaiseAlert(alert::kComputerAtTopLevel);
    return;
  }
  // The price is that of the level being left, so this comes before the increment; a refused
  // payment leaves everything unchanged.
  if (!SpendAtBank(CostAt(DesktopLevel), Afford::kPriceBelowBalance, PaySound::kSilent)) return;
  ++DesktopLevel;
  Show(UpgradeEffect);
  PlayUiSound(UpgradeClip, 1, 1);
  ShowModel();
  Prefs().SetInt(keys::DesktopLVL, DesktopLevel);
  // Told last, so that listeners read the new level.
  for (ComputerLevelListener* listener : world().FindObjectsOfType<ComputerLevelListener>()) {
    listener->OnComputerLevelChanged();
  }
}

void DesktopManager::ShowModel() const { ShowOnly(LevelDesktopsObjects, DesktopLevel); }

}  // namespace fl

using fl::DesktopManager;

FL_REGISTER(DesktopManager) {
  FL_FIELD(DesktopLevel);
  FL_FIELD(DesktopUpgradeCosts);
  FL_FIELD(UpgradeEffect);
  FL_FIELD(UpgradeClip);
  FL_FIELD(LevelDesktopsObjects);
  FL_OP(Upgrade);
}
