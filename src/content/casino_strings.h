#pragma once
// The slot machine's texts, English and Russian side by side. The blanks take the amounts the
// machine works with: the bet, the last win.
#include "content/strings.h"

namespace fl::text {

// The machine's name, shown over the reels while nothing has been won.
inline constexpr LocalText CasinoTitle{"VOR ADAVOVO", "VOR ADAVOVO"};
// {}: the bet.
inline constexpr LocalText CasinoBet{"BET: {}", "Ставка: {}"};
// {}: the amount won by the last spin.
inline constexpr LocalText CasinoWon{"WON: {}", "Выигрыш: {}"};
inline constexpr LocalText CasinoJackpot{"JACKPOT: {}", "МЕГА ВЫИГРЫШ: {}"};
inline constexpr LocalText CasinoSpin{"SPIN", "КРУТИТЬ"};
inline constexpr LocalText CasinoBetDown{"−", "−"};
inline constexpr LocalText CasinoBetUp{"+", "+"};

// The pay table beside the reels: what each symbol pays, as a multiple of the bet.
inline constexpr LocalText CasinoPayTable{"Payouts", "Выплаты"};
inline constexpr LocalText CasinoTwoAlike{"Any 2", "Любые 2"};
inline constexpr LocalText CasinoThreeAlike{"All 3", "Все 3"};
// {}: a multiple of the bet.
inline constexpr LocalText CasinoTimes{"×{}", "×{}"};
inline constexpr LocalText CasinoPayNote{"Wins are multiples of the bet", "Выигрыш кратен ставке"};

}  // namespace fl::text
