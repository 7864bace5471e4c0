#pragma once
// The player's money: one balance in dollars behind every income and every purchase, shown on
// the phone's bank app, on the computer desktop and as stacks of bills in the flat. The bank app
// also runs a deposit: at least 10 dollars locked for one hour of wall-clock time, paid back with
// 9 % interest, even when the game was closed in between.
#include <cstdint>
#include <string>
#include <vector>

#include "kit/services/wallet.h"
#include "platform/core/world.h"
#include "settings/language_manager.h"

namespace fl {

class AudioClip;
class InputField;
class Label;

class BankPhone : public Component, public Manager<BankPhone>, public LanguageListener, public Wallet {
 public:
  using Manager<BankPhone>::Instance;

  Label* BalanceText = nullptr;
  Label* BalanceDesktopText = nullptr;
  float Balance = 10;
  AudioClip* AddBalanceClip = nullptr;
  AudioClip* BuyClip = nullptr;
  SceneObject* DepositScreen = nullptr;
  InputField* DepositField = nullptr;
  SceneObject* DepositError = nullptr;
  SceneObject* DepositNotANumber = nullptr;  // the typed text is no amount at all
  float DepositAmount = 0;
  float DepositValue = 0;
  float msToWait = 3'600'000;
  SceneObject* DepositButton = nullptr;
  SceneObject* ActiveDepositScreen = nullptr;
  uint64_t lastDepositOpen = 0;
  Label* TimeLeft = nullptr;
  Label* DepositValueText = nullptr;
  Label* DepositRevenueText = nullptr;
  std::vector<SceneObject*> DOLLARs_Pack;

  static constexpr float kMinimumDeposit = 10;
  static constexpr float kInterest = 0.09f;
  static constexpr float kDollarsPerStack = 1000;

  void Start() override;
  // The balance reads the way the new language writes numbers.
  void OnLanguageChanged() override { ShowBalance(); }

  void AddBalance(float _value) override;
  void RemoveBalance(float _value);
  void RemoveBalanceWithSound(float _value);
  void ResetBalance() override;
  // A purchase: when the balance covers the price by the shop's rule, takes it (with the
  // purchase sound unless silent) and returns true; otherwise raises the no-money alert and
  // returns false.
  bool Spend(float price, Afford rule, PaySound sound = PaySound::kBuy) override;
  // Whether the balance covers the price by the shop's rule; takes nothing.
  bool Affords(float price, Afford rule) const override;
  float GetCurrentBalance() const { return Balance; }
  void OpenDeposit();
  void Deposits();
  void DisableError();
  bool isDepositReady() const;
  void DollarsCheck();
  Routine PlaySoundDelayed(AudioClip* _clip, float _pitch);
  Routine Tick();

 private:
  // Milliseconds since the last deposit opened, by the wall clock.
  uint64_t ElapsedMilliseconds() const;
  void ChangeBalance(float delta);
  void ShowBalance() const;
  void ShowDepositRunning(bool running) const;
  void PayOut();
  void ShowDepositPanel() const;
  void RestartTermIfClockWentBack();
  bool ReadAmount();
  bool DepositRunning() const;
};

}  // namespace fl
