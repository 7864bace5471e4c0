#pragma once
// Every text the player reads, English and Russian side by side.
#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace fl {

struct LocalText {
  std::string_view en;
  std::string_view ru;
};

// A text whose blanks have been filled in, in both languages.
struct FilledText {
  std::string en;
  std::string ru;
  // Valid for as long as this text lives: enough to hand to a builder, which copies it.
  operator LocalText() const { return {en, ru}; }
};

// Writes the values into the blanks, "{}", of a text, first to last: the game's numbers go into
// the sentences of the tables, so a number is stated once, where the game keeps it.
inline std::string Filled(std::string_view pattern, std::span<const std::string_view> values) {
  std::string out;
  size_t from = 0;
  for (const std::string_view value : values) {
    const size_t blank = pattern.find("{}", from);
    if (blank == std::string_view::npos) break;
    out.append(pattern.substr(from, blank - from)).append(value);
    from = blank + 2;
  }
  return out.append(pattern.substr(from));
}
inline std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
  return Filled(pattern, std::span<const std::string_view>(values.begin(), values.size()));
}
inline FilledText Filled(const LocalText& pattern, std::initializer_list<std::string_view> values) {
  return {Filled(pattern.en, values), Filled(pattern.ru, values)};
}

namespace text {

// Title screen.
inline constexpr LocalText Title{"flatlife", "flatlife"};
inline constexpr LocalText Tagline{"A whole life in one small flat", "Целая жизнь в маленькой квартире"};
inline constexpr LocalText Continue{"Continue", "Продолжить"};
inline constexpr LocalText EraseSaves{"Erase saves", "Удалить сохранения"};
inline constexpr LocalText EraseQuestion{"Erase all your progress? This cannot be undone.",
                                         "Удалить весь прогресс? Это нельзя отменить."};
inline constexpr LocalText EraseConfirm{"Erase", "Удалить"};
inline constexpr LocalText DragHint{"Drag to turn", "Потяните, чтобы повернуть"};
// The chooser is seen before any language is chosen, so it speaks both.
inline constexpr LocalText ChooseLanguage{"Choose your language\nВыберите язык", "Choose your language\nВыберите язык"};
inline constexpr LocalText English{"English", "English"};
inline constexpr LocalText Russian{"Русский", "Русский"};
inline constexpr LocalText Loading{"Loading…", "Загрузка…"};
// Told on the title when the saved progress could not be read, or this run's cannot be kept;
// the blank is where the old file was kept, or the folder that cannot be written.
inline constexpr LocalText ProgressLost{
    "Your saved progress could not be read, so the game starts anew.\nThe old file was kept at\n{}",
    "Сохранённый прогресс не удалось прочитать, и игра начинается заново.\nСтарый файл сохранён здесь:\n{}"};
inline constexpr LocalText ProgressPartLost{
    "Part of your saved progress was damaged and starts anew; the rest was kept.\nThe damaged file was kept "
    "at\n{}",
    "Часть сохранённого прогресса была повреждена и начинается заново, остальное сохранено.\nПовреждённый "
    "файл сохранён здесь:\n{}"};
inline constexpr LocalText ProgressNotSaved{
    "Progress cannot be saved in\n{}\nNothing you do this time will be kept.",
    "Прогресс не удаётся сохранить в папке\n{}\nВ этот раз ничего не сохранится."};
inline constexpr LocalText NoticeOk{"OK", "Понятно"};

// Pause screen.
inline constexpr LocalText Paused{"Paused", "Пауза"};
inline constexpr LocalText Resume{"Resume", "Продолжить"};
inline constexpr LocalText Settings{"Settings", "Настройки"};
inline constexpr LocalText Website{"Website", "Сайт игры"};
inline constexpr LocalText OpeningWebsite{"Opening the website in your browser…", "Открываем сайт в браузере…"};
inline constexpr LocalText WebsiteNotOpened{"The website could not be opened in your browser",
                                            "Не удалось открыть сайт в браузере"};
inline constexpr LocalText MainMenu{"Main menu", "Главное меню"};
inline constexpr LocalText Quit{"Quit", "Выход"};
inline constexpr LocalText Back{"Back", "Назад"};
inline constexpr LocalText Cancel{"Cancel", "Отмена"};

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
// The player's level; the needs write the number into the blank.
inline constexpr LocalText Level{"{} LVL", "Ур. {}"};

}  // namespace text

}  // namespace fl
