#pragma once
// The player's money as every shop and every job sees it: whether a price is covered, paying it
// (with the till's sound or without), being paid, and losing money to a hacker. The bank provides
// it; the other subsystems reach it only through here.
#include "platform/core/world.h"

namespace fl {

// How a shop decides that the balance covers a price.
enum class Afford {
  kPriceBelowBalance,  // the price must stay under the balance: food, computer upgrades
  kPriceUpToBalance,   // the price may take all of it: fridge upgrades, paint, slot bets, games, music, deposits
};

// Whether a purchase rings the till.
enum class PaySound { kBuy, kSilent };

class Wallet : public Manager<Wallet> {
 public:
  // Whether the balance covers the price by the shop's rule; takes nothing.
  virtual bool Affords(float price, Afford rule) const = 0;
  // A purchase: when the balance covers the price by the shop's rule, takes it (with the
  // purchase sound unless silent) and returns true; otherwise raises the no-money alert and
  // returns false.
  virtual bool Spend(float price, Afford rule, PaySound sound) = 0;
  // Earnings: the amount joins the balance with the paycheck notice.
  virtual void AddBalance(float amount) = 0;
  // A hacker takes part of the money.
  virtual void ResetBalance() = 0;

 protected:
  ~Wallet() = default;
};

// A purchase at the live bank; with no bank in the scene there is no money to spend.
bool SpendAtBank(float price, Afford rule, PaySound sound = PaySound::kBuy);
// Whether the live bank covers the price; with no bank, nothing is covered.
bool CanAfford(float price, Afford rule);
// Pays the player; with no bank in the scene the money goes nowhere.
void Earn(float amount);

}  // namespace fl
