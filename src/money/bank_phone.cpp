#include "money/bank_phone.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "content/bank_strings.h"
#include "kit/label_text.h"
#include "kit/pref_keys.h"
#include "kit/show.h"
#include "money/alerts.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/float_chars.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "settings/language_manager.h"
#include "ui/audio_ui_source.h"
#include "ui/number_format.h"

namespace fl {
namespace {

constexpr float kIncomePitch = 1.1f;
constexpr float kIncomeVolume = 2;
constexpr double kIncomeDelay = 0.3;  // real seconds
constexpr float kBuyPitch = 1.25f;
constexpr float kBuyVolume = 1.5f;
constexpr float kLossDivisorLow = 1;
constexpr float kLossDivisorHigh = 5;
constexpr uint64_t kTicksPerMillisecond = 10'000;
constexpr float kHalfCent = 0.005f;  // what the shown balance may lie above the real one

bool Covers(float balance, float price, Afford rule) {
  switch (rule) {
    case Afford::kPriceBelowBalance: return price < balance;
    case Afford::kPriceUpToBalance: return price <= balance;
  }
  return false;
}

// What the bank works with: a finite amount that is not negative. Anything else is a fault of
// whoever asked, refused with a line in the log.
bool SoundBankAmount(float amount, const char* operation) {
  if (std::isfinite(amount) && amount >= 0) return true;
  Log(std::string("BankPhone: ") + operation + " refused the amount " + ShortestFloat(amount));
  return false;
}

// A deposit and its interest, stopped at the largest balance rather than past the float range.
float PaidBack(float deposit) {
  const float paid = deposit + deposit * BankPhone::kInterest;
  return std::isfinite(paid) ? paid : keys::kLargestMoney;
}

}  // namespace

void BankPhone::Start() {
  Balance = keys::ReadFloat(Prefs(), keys::BankBalance, keys::kDefaultBalance);
  DollarsCheck();
  ShowBalance();
  lastDepositOpen = keys::ReadTicks(Prefs(), keys::LastDeposit);
  RestartTermIfClockWentBack();
  // The start of a deposit without its amount is no deposit: nothing runs and nothing is paid.
  if (DepositRunning() && !isDepositReady()) {
    ShowDepositRunning(true);
  } else {
    PayOut();
  }
  DepositValue = keys::ReadFloat(Prefs(), keys::Deposit, 0);
  StartRoutine(Tick());
}

// A sum past the float range stops at the largest balance instead of turning infinite.
void BankPhone::ChangeBalance(float delta) {
  const float sum = Balance + delta;
  Balance = std::isfinite(sum) ? sum : std::copysign(keys::kLargestMoney, sum);
  Prefs().SetFloat(keys::BankBalance, Balance);
  ShowBalance();
}

void BankPhone::AddBalance(float _value) {
  if (!SoundBankAmount(_value, "AddBalance")) return;
  ChangeBalance(_value);
  StartRoutine(PlaySoundDelayed(AddBalanceClip, kIncomePitch));
  if (Alerts* alerts = Alerts::Instance()) alerts->SetPaycheckAlert(_value);
  DollarsCheck();
}

void BankPhone::RemoveBalance(float _value) {
  if (!SoundBankAmount(_value, "RemoveBalance")) return;
  ChangeBalance(-_value);
  if (Alerts* alerts = Alerts::Instance()) alerts->SetRemoveBalanceAlert(_value);
  DollarsCheck();
}

void BankPhone::RemoveBalanceWithSound(float _value) {
  if (!SoundBankAmount(_value, "RemoveBalanceWithSound")) return;
  ChangeBalance(-_value);
  if (Alerts* alerts = Alerts::Instance()) alerts->SetRemoveBalanceAlert(_value);
  PlayUiSound(BuyClip, kBuyPitch, kBuyVolume);
  DollarsCheck();
}

bool BankPhone::Spend(float price, Afford rule, PaySound sound) {
  if (!SoundBankAmount(price, "Spend")) return false;
  if (!Affords(price, rule)) {
    RaiseAlert(alert::kNoMoney);
    return false;
  }
  if (sound == PaySound::kBuy) {
    RemoveBalanceWithSound(price);
  } else {
    RemoveBalance(price);
  }
  return true;
}

bool BankPhone::Affords(float price, Afford rule) const { return Covers(Balance, price, rule); }

// A hacker takes between a fifth of the money and all of it.
void BankPhone::ResetBalance() {
  const float loss = Balance / world().random().Range(kLossDivisorLow, kLossDivisorHigh);
  RemoveBalance(loss);
}

void BankPhone::ShowBalance() const {
  const std::string text = FormatMoney(Balance);
  WriteLabel(BalanceText, text);
  WriteLabel(BalanceDesktopText, text);
}

void BankPhone::DollarsCheck() {
  for (size_t i = 0; i < DOLLARs_Pack.size(); ++i) {
    SetShown(DOLLARs_Pack[i], Balance / kDollarsPerStack > static_cast<float>(i));
  }
}

Routine BankPhone::PlaySoundDelayed(AudioClip* _clip, float _pitch) {
  co_await WaitRealSeconds(kIncomeDelay);
  PlayUiSound(_clip, _pitch, kIncomeVolume);
}

uint64_t BankPhone::ElapsedMilliseconds() const {
  return (world().WallTicks() - lastDepositOpen) / kTicksPerMillisecond;
}

bool BankPhone::isDepositReady() const { return (msToWait - static_cast<float>(ElapsedMilliseconds())) / 1000 < 0; }

bool BankPhone::DepositRunning() const { return keys::ReadFloat(Prefs(), keys::Deposit, 0) > 0; }

// A clock put back before the deposit's start would otherwise count the term as long over and
// pay at once. The player neither gets paid early nor waits on a clock that may be years off:
// the hour starts again from now.
void BankPhone::RestartTermIfClockWentBack() {
  const uint64_t now = world().WallTicks();
  if (now >= lastDepositOpen || !DepositRunning()) return;
  Log("BankPhone: the clock reads earlier than the deposit's start; its hour starts again from now");
  lastDepositOpen = now;
  Prefs().SetString(keys::LastDeposit, std::to_string(lastDepositOpen));
}

void BankPhone::PayOut() {
  const float deposit = keys::ReadFloat(Prefs(), keys::Deposit, 0);
  if (deposit <= 0) return;
  RaiseAlert(alert::kDepositPaid);
  AddBalance(PaidBack(deposit));
  Prefs().SetFloat(keys::Deposit, 0);
}

void BankPhone::ShowDepositRunning(bool running) const {
  SetShown(DepositButton, !running);
  SetShown(ActiveDepositScreen, running);
}

// An amount is one plain decimal number as a player writes it: digits with at most one decimal
// point or comma (Russian players write 12,5), spaces around it at most. A sign, an exponent, a
// base prefix, a group separator or any other letter makes it no amount at all, rather than
// quietly a different one.
bool BankPhone::ReadAmount() {
  std::string_view text = DepositField->text();
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::string number;
  int digits = 0, separators = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      ++digits;
      number.push_back(c);
    } else if (c == '.' || c == ',') {
      ++separators;
      number.push_back('.');
    } else {
      return false;
    }
  }
  if (digits == 0 || separators > 1) return false;
  float amount = 0;
  const auto [end, error] = FloatFromChars(number.data(), number.data() + number.size(), amount);
  if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(amount)) return false;
  DepositAmount = amount;
  return true;
}

// Which error shows says what is wrong: no number at all, or one too small.
void BankPhone::OpenDeposit() {
  Hide(DepositNotANumber);
  if (!DepositField || DepositField->text().empty()) {
    DepositAmount = 0;
    Show(DepositError);
    return;
  }
  if (!ReadAmount()) {
    Hide(DepositError);
    Show(DepositNotANumber);
    return;
  }
  if (DepositAmount < kMinimumDeposit) {
    Show(DepositError);
    return;
  }
  // The balance typed as the phone shows it, to the cent, is the whole balance.
  if (DepositAmount > Balance && DepositAmount - Balance < kHalfCent) DepositAmount = Balance;
  if (!Spend(DepositAmount, Afford::kPriceUpToBalance)) return;
  Prefs().SetFloat(keys::Deposit, DepositAmount);
  DepositValue = DepositAmount;
  RaiseAlert(alert::kDone);
  Deposits();
  lastDepositOpen = world().WallTicks();
  Prefs().SetString(keys::LastDeposit, std::to_string(lastDepositOpen));
  ShowDepositRunning(true);
  // The panel reads right from the start, not only from the next pass.
  ShowDepositPanel();
}

// The form opens afresh every time: no amount from before, no error from before.
void BankPhone::Deposits() {
  if (!DepositScreen) return;
  const bool opening = !DepositScreen->activeSelf();
  if (opening) {
    if (DepositField) DepositField->SetTextWithoutNotify("");
    Hide(DepositError);
    Hide(DepositNotANumber);
  }
  DepositScreen->SetActive(opening);
}

void BankPhone::DisableError() {
  Hide(DepositError);
  Hide(DepositNotANumber);
}

Routine BankPhone::Tick() {
  const bool idle = DepositButton && DepositButton->activeSelf();
  if (!idle) {
    RestartTermIfClockWentBack();
    if (isDepositReady()) {
      ShowDepositRunning(false);
      PayOut();
    } else {
      ShowDepositPanel();
    }
  }
  co_await WaitRealSeconds(1);
  StartRoutine(Tick());
}

void BankPhone::ShowDepositPanel() const {
  const float secondsLeft = (msToWait - static_cast<float>(ElapsedMilliseconds())) / 1000;
  // Minutes past the hour, except that the whole hour of a deposit just opened reads as 60, not 0.
  const long long wholeMinutes = static_cast<long long>(secondsLeft) / 60;
  const long long minutes = wholeMinutes == 60 ? 60 : wholeMinutes % 60;
  const LocalText& left = secondsLeft < 60 ? text::DepositUnderAMinuteLeft : text::DepositMinutesLeft;
  const int language = CurrentLanguage();
  WriteLabelIn(TimeLeft, Filled(left, {std::to_string(minutes)}), language);
  WriteLabelIn(DepositValueText, Filled(text::DepositAmountLine, {FormatMoney(DepositValue, language)}), language);
  WriteLabelIn(DepositRevenueText, Filled(text::DepositRevenueLine, {FormatPaid(PaidBack(DepositValue), language)}),
               language);
}

}  // namespace fl

using fl::BankPhone;

FL_REGISTER(BankPhone) {
  FL_FIELD(BalanceText);
  FL_FIELD(BalanceDesktopText);
  FL_FIELD(Balance);
  FL_FIELD(AddBalanceClip);
  FL_FIELD(BuyClip);
  FL_FIELD(DepositScreen);
  FL_FIELD(DepositField);
  FL_FIELD(DepositError);
  FL_FIELD(DepositNotANumber);
  FL_FIELD(DepositAmount);
  FL_FIELD(DepositValue);
  FL_FIELD(msToWait);
  FL_FIELD(DepositButton);
  FL_FIELD(ActiveDepositScreen);
  FL_FIELD(lastDepositOpen);
  FL_FIELD(TimeLeft);
  FL_FIELD(DepositValueText);
  FL_FIELD(DepositRevenueText);
  FL_FIELD(DOLLARs_Pack);
  FL_READ_ONLY(GetCurrentBalance);
  FL_READ_ONLY(isDepositReady);
  FL_OP(AddBalance);
  FL_OP(RemoveBalance);
  FL_OP(RemoveBalanceWithSound);
  FL_OP(ResetBalance);
  FL_OP(OpenDeposit);
  FL_OP(Deposits);
  FL_OP(DisableError);
  FL_OP(DollarsCheck);
}
