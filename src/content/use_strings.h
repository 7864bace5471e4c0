#pragma once
// What the use button of a touch player says it will do to the thing in the crosshair, English and
// Russian side by side.
#include "content/strings.h"

namespace fl::text {

inline constexpr LocalText UseOpen{"Open", "Открыть"};
inline constexpr LocalText UseClose{"Close", "Закрыть"};
inline constexpr LocalText UseSit{"Sit", "Сесть"};
inline constexpr LocalText UseSwitch{"Switch", "Щёлкнуть"};
inline constexpr LocalText UseWash{"Wash", "Помыться"};
inline constexpr LocalText UseSleep{"Sleep", "Спать"};
inline constexpr LocalText UseToilet{"Use", "Сходить"};
inline constexpr LocalText UsePlay{"Play", "Сыграть"};
inline constexpr LocalText UseSweep{"Sweep", "Подмести"};
inline constexpr LocalText UsePaint{"Paint", "Покрасить"};
inline constexpr LocalText UseAlarm{"Alarm", "Будильник"};
inline constexpr LocalText UseAny{"Use", "Использовать"};

}  // namespace fl::text
