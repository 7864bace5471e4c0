#pragma once
// The bank app's texts, English and Russian side by side. The running deposit's labels are
// written by the bank itself.
#include "content/strings.h"

namespace fl::text {

inline constexpr LocalText BalanceCaption{"Balance", "Баланс"};
inline constexpr LocalText OpenDeposit{"Open a deposit", "Открыть вклад"};
inline constexpr LocalText DepositTerms{"One hour at 9 %. From 10 $.", "Один час под 9 %. От 10 $."};
inline constexpr LocalText NewDeposit{"New deposit", "Новый вклад"};
inline constexpr LocalText AmountPlaceholder{"Amount, $", "Сумма, $"};
inline constexpr LocalText DepositErrorText{"Enter an amount of at least 10 $", "Введите сумму не меньше 10 $"};
inline constexpr LocalText MakeDeposit{"Deposit", "Внести"};
inline constexpr LocalText Cancel{"Cancel", "Отмена"};
inline constexpr LocalText DepositRunning{"Your deposit", "Ваш вклад"};

}  // namespace fl::text
