#pragma once
// The game store's texts, English and Russian side by side; the games keep their own names in
// both languages.
#include <array>

#include "content/strings.h"

namespace fl::text {

inline constexpr LocalText DadavPitch{"Games for every streamer. Buy a game to stream it on DarEzido.",
                                      "Игры для каждого стримера. Купите игру, чтобы стримить её на DarEzido."};
inline constexpr LocalText DadavShelf{"Store", "Магазин"};
inline constexpr LocalText DadavOwned{"In your library", "В библиотеке"};
inline constexpr LocalText DadavNeedsComputer{"Needs a level {} computer", "Нужен компьютер уровня {}"};
inline constexpr LocalText DadavPrice{"{}", "{}"};
// The number keeps to its word: a no-break space, so no line holds the digit alone.
inline constexpr LocalText DadavComputerLevel{"Computer: level\u00A0{}", "Компьютер: уровень\u00A0{}"};

// One line about each game of the shelf, in the shelf's order.
inline constexpr std::array<LocalText, 6> kStoreGameBlurbs = {{
    {"Pixel knights storm a castle, one tiny sword at a time.", "Пиксельные рыцари штурмуют замок крошечными мечами."},
    {"Street racing where every corner is a drift.", "Уличные гонки, где каждый поворот — дрифт."},
    {"Build walls, load catapults, hold the keep.", "Стройте стены, заряжайте катапульты, держите крепость."},
    {"Trade between the stars and dodge the pirates.", "Торгуйте между звёздами и уходите от пиратов."},
    {"Survive the night shift at a very strange factory.", "Переживите ночную смену на очень странном заводе."},
    {"Five against five in the biggest arena there is.", "Пять на пять на самой большой арене."},
}};

}  // namespace fl::text
