#pragma once
// Every text the player reads, English and Russian side by side.
#include <array>
#include <string_view>

namespace fl {

struct LocalText {
  std::string_view en;
  std::string_view ru;
};

namespace text {

// Title screen.
inline constexpr LocalText Title{"flatlife", "flatlife"};
inline constexpr LocalText Tagline{"A whole life in one small flat", "Целая жизнь в маленькой квартире"};
inline constexpr LocalText Continue{"Continue", "Продолжить"};
inline constexpr LocalText EraseSaves{"Erase saves", "Удалить сохранения"};
inline constexpr LocalText DragHint{"Drag to turn", "Потяните, чтобы повернуть"};
// The chooser is seen before any language is chosen, so it speaks both.
inline constexpr LocalText ChooseLanguage{"Choose your language\nВыберите язык", "Choose your language\nВыберите язык"};
inline constexpr LocalText English{"English", "English"};
inline constexpr LocalText Russian{"Русский", "Русский"};
inline constexpr LocalText Loading{"Loading…", "Загрузка…"};

// Pause screen.
inline constexpr LocalText Paused{"Paused", "Пауза"};
inline constexpr LocalText Resume{"Resume", "Продолжить"};
inline constexpr LocalText Settings{"Settings", "Настройки"};
inline constexpr LocalText Website{"Website", "Сайт игры"};
inline constexpr LocalText OpeningWebsite{"Opening the website in your browser…", "Открываем сайт в браузере…"};
inline constexpr LocalText MainMenu{"Main menu", "Главное меню"};
inline constexpr LocalText Quit{"Quit", "Выход"};
inline constexpr LocalText Back{"Back", "Назад"};

// Heads-up display.
inline constexpr LocalText Hunger{"Hunger", "Голод"};
inline constexpr LocalText Toilet{"Toilet", "Туалет"};
inline constexpr LocalText Sleep{"Sleep", "Сон"};
inline constexpr LocalText Shower{"Shower", "Душ"};
inline constexpr LocalText Mood{"Mood", "Настроение"};
inline constexpr LocalText Starving{"You are starving. Eat something!", "Вы голодаете. Пора поесть!"};
inline constexpr LocalText NeedToilet{"You really need the toilet!", "Срочно нужно в туалет!"};
inline constexpr LocalText Exhausted{"You can barely keep your eyes open…", "Глаза слипаются…"};
inline constexpr LocalText NeedShower{"You badly need a shower", "Вам очень нужен душ"};
// The level label before the first pass of the needs writes it.
inline constexpr LocalText LevelZero{"0 LVL", "Ур. 0"};

}  // namespace text

}  // namespace fl
