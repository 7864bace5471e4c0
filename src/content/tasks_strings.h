#pragma once
// The household task screens' texts (the toilet, the shower, the bed), English and Russian side
// by side.
#include "content/strings.h"

namespace fl::text {

inline constexpr LocalText HoldToFlush{"Hold to flush", "Удерживайте, чтобы смыть"};
inline constexpr LocalText RubTheDirtOff{"Rub the dirt off", "Ототрите грязь"};
inline constexpr LocalText HowLongToSleep{"How many hours will you sleep?", "Сколько часов будете спать?"};
// The chosen hours go into the blank, as the slider holds them.
inline constexpr LocalText SleepHours{": {}h.", ": {}ч."};
inline constexpr LocalText StartSleeping{"Start", "Начать"};
inline constexpr LocalText Asleep{"Sleeping…", "Вы спите…"};
inline constexpr LocalText WakeUp{"Wake up", "Проснуться"};

}  // namespace fl::text
