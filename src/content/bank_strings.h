#pragma once
// The bank app's texts, English and Russian side by side. The interest, the minimum, the minutes
// and the amounts go into the blanks "{}" from where the bank keeps them.
#include "content/strings.h"

namespace fl::text {

inline constexpr LocalText BalanceCaption{"Balance", "Баланс"};
inline constexpr LocalText OpenDeposit{"Open a deposit", "Открыть вклад"};
// The interest in percent, then the smallest deposit.
inline constexpr LocalText DepositTerms{"One hour at {} %. From {}.", "Один час под {} %. От {}."};
inline constexpr LocalText NewDeposit{"New deposit", "Новый вклад"};
inline constexpr LocalText AmountPlaceholder{"Amount, $", "Сумма, $"};
inline constexpr LocalText DepositErrorText{"Enter an amount of at least {}", "Введите сумму не меньше {}"};
inline constexpr LocalText DepositNotANumber{"Enter the amount as a plain number, like 25.50",
                                             "Введите сумму простым числом, например 25,50"};
inline constexpr LocalText MakeDeposit{"Deposit", "Внести"};
inline constexpr LocalText DepositRunning{"Your deposit", "Ваш вклад"};
// The running deposit's panel, written by the bank on every pass.
inline constexpr LocalText DepositMinutesLeft{"Left: {} m.", "Осталось: {} мин."};
inline constexpr LocalText DepositUnderAMinuteLeft{"Left: < 1 m.", "Осталось: < 1 мин."};
inline constexpr LocalText DepositAmountLine{"Deposit amount: {}", "Сумма вклада: {}"};
inline constexpr LocalText DepositRevenueLine{"You get: {}", "Вы получите: {}"};

}  // namespace fl::text
