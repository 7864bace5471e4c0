#pragma once
// The computer's texts, English and Russian side by side: the desktop and its windows, the
// upgrade and wallpaper panels, the apps still on their way, the hacker and the crash.
#include "content/strings.h"

namespace fl::text {

// Launcher icons and window titles.
inline constexpr LocalText DesktopBrowser{"Browser", "Браузер"};
inline constexpr LocalText DesktopUpgrade{"Upgrade", "Апгрейд"};
inline constexpr LocalText DesktopWallpapers{"Wallpapers", "Обои"};
inline constexpr LocalText DesktopDarEzido{"DarEzido", "DarEzido"};
inline constexpr LocalText DesktopDadav{"Dadav", "Dadav"};
inline constexpr LocalText DesktopZudarud{"Zudarud", "Zudarud"};
inline constexpr LocalText DesktopCasino{"VOR ADAVOVO", "VOR ADAVOVO"};
inline constexpr LocalText DesktopZuzUrur{"ZuzUrur", "ZuzUrur"};
inline constexpr LocalText CloseWindow{"✕", "✕"};
inline constexpr LocalText LeaveComputer{"Stand up", "Встать"};

// The upgrade panel. The cost prefix is followed by the price.
inline constexpr LocalText UpgradeTitle{"Your computer", "Ваш компьютер"};
inline constexpr LocalText UpgradeLevelCaption{"Level", "Уровень"};
inline constexpr LocalText UpgradeCostPrefix{"Upgrade cost: ", "Стоимость: "};
inline constexpr LocalText UpgradeButton{"Upgrade", "Улучшить"};
inline constexpr LocalText UpgradeTopLevel{"This is the best computer money can buy",
                                           "Лучше этого компьютера не купить"};
inline constexpr LocalText UpgradeHint{"A better computer crashes less often",
                                       "Чем лучше компьютер, тем реже он зависает"};
inline constexpr LocalText UpgradeDone{"Upgraded!", "Улучшено!"};
// The computer on the desk at each level, from the oldest.
inline constexpr LocalText kComputerModels[] = {
    {"Beige tower from the attic", "Бежевый системник с антресоли"},
    {"Second-hand office PC", "Подержанный офисный ПК"},
    {"Gaming rig with a wide screen", "Игровой ПК с широким экраном"},
    {"Streaming station, two screens", "Станция для стримов, два экрана"},
};

// The wallpaper chooser.
inline constexpr LocalText WallpaperPrevious{"‹", "‹"};
inline constexpr LocalText WallpaperNext{"›", "›"};
inline constexpr LocalText WallpaperSave{"Set as wallpaper", "Установить"};

// The hacker attack.
inline constexpr LocalText HackAlarm{"WARNING: INTRUSION DETECTED", "ВНИМАНИЕ: ОБНАРУЖЕН ВЗЛОМ"};
inline constexpr LocalText HackConnecting{"Someone is connecting to your bank…", "Кто-то подключается к вашему банку…"};
// The count the defence needs goes into the blank.
inline constexpr LocalText HackTask{"Press the button exactly {} times before the time runs out!",
                                    "Нажмите кнопку ровно {} раз, пока не кончилось время!"};
inline constexpr LocalText HackSecondsLeft{"Seconds left", "Осталось секунд"};
inline constexpr LocalText HackClicks{"Presses", "Нажатия"};
inline constexpr LocalText HackBlock{"BLOCK", "БЛОК"};
inline constexpr LocalText HackSucceeded{"The hacker got in and took part of your money",
                                         "Хакер проник в систему и украл часть ваших денег"};
inline constexpr LocalText HackFailed{"Attack blocked! Your money is safe",
                                      "Атака отражена! Ваши деньги в безопасности"};

// The crash.
inline constexpr LocalText CrashFace{":(", ":("};
inline constexpr LocalText CrashText{"Your computer ran into a problem and needs to restart.",
                                     "На компьютере возникла проблема, и его нужно перезагрузить."};
inline constexpr LocalText CrashRestarting{"Restarting…", "Перезагрузка…"};

}  // namespace fl::text
