/*
 * Sells one game and keeps its tile's marks in step with the saved purchases and the computer's
 * level. The preference key named after the object decides ownership: OnEnable reads it to set the
 * marks, and BuyNow writes it once the level and the payment have both passed. A change of
 * computer level only re-evaluates the lock.
 */
#include "desktop/dadav/dadav_game.h"

#include "content/alert_strings.h"
#include "desktop/shell/desktop_manager.h"
#include "kit/pref_keys.h"
#include "kit/services/notices.h"
#include "kit/services/wallet.h"
#include "kit/show.h"
#include "platform/core/reflection.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/button.h"

namespace fl {

Button* DadavGame::BuyButton() const { return object().GetComponent<Button>(); }

bool DadavGame::LevelTooLow() const {
  const DesktopManager* manager = DesktopManager::Instance();
  // Without a live desktop manager the default level stands in, so the check still gives an
  // answer.
  const int level = manager ? manager->DesktopLevel : keys::kDefaultDesktopLevel;
  return level < DesktopLevelRequired;
}

void DadavGame::ShowOwned() const {
  Show(Owned);
  Hide(LevelLocked);
  // BuyNow does not check ownership itself, so this disabled button is what keeps an owned game
  // from being paid for twice.
  if (Button* button = BuyButton()) button->interactable = false;
}

void DadavGame::ShowLock() const { SetShown(LevelLocked, !Prefs().HasKey(object().name()) && LevelTooLow()); }

void DadavGame::OnEnable() {
  if (Prefs().HasKey(object().name())) {
    ShowOwned();
  } else {
    Hide(Owned);
  }
  ShowLock();
}

void DadavGame::BuyNow() {
  if (LevelTooLow()) {
    RaiseAlert(alert::kComputerLevelTooLow);
    return;
  }
  // Comes after the level check, so a game refused for its level costs nothing; a failed payment
  // leaves the tile and the key untouched.
  if (!SpendAtBank(Cost, Afford::kPriceUpToBalance)) return;
  ShowOwned();
  Prefs().SetString(object().name(), keys::kFlagOwned);
}

}  // namespace fl

using fl::DadavGame;

FL_REGISTER(DadavGame) {
  FL_FIELD(DesktopLevelRequired);
  FL_FIELD(LevelLocked);
  FL_FIELD(Owned);
  FL_FIELD(Cost);
  FL_OP(BuyNow);
}
