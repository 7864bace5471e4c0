/*
 * Forwards each call to the live Wallet, which applies the rule. With none, a purchase still
 * raises the no-money alert, so the player sees the same refusal as when short of money.
 */
#include "kit/services/wallet.h"

#include "kit/services/notices.h"

namespace fl {

bool SpendAtBank(float price, Afford rule, PaySound sound) {
  if (Wallet* wallet = Wallet::Instance()) return wallet->Spend(price, rule, sound);
  RaiseAlert(alert::kNoMoney);
  return false;
}

bool CanAfford(float price, Afford rule) {
  const Wallet* wallet = Wallet::Instance();
  return wallet && wallet->Affords(price, rule);
}

void Earn(float amount) {
  if (Wallet* wallet = Wallet::Instance()) wallet->AddBalance(amount);
}

}  // namespace fl
