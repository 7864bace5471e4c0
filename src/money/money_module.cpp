// Every component class of the money and notification module, in one list for the reflection registry.
#include "money/money_module.h"
#include "money/alert_tween.h"
#include "money/alerts.h"
#include "money/bank_phone.h"
#include "money/casino_row_spin.h"
#include "platform/core/reflection.h"

namespace fl {

void RegisterMoneyClasses() {
  FL_CLASS(AlertTween);
  FL_CLASS(Alerts);
  FL_CLASS(BankPhone);
  FL_CLASS(CasinoRowSpin);
}

Module MoneyModule() {
  return {"money", RegisterMoneyClasses, {kAlertsPart, kBankPart, kCasinoPart}, AddMoneyDriverCommands};
}

}  // namespace fl
