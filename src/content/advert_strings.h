/*
 * Compile-time text for the advert screens: three short captions and a table of adverts, each
 * pairing a picture name with a headline and a body in both languages. Everything is inline
 * constexpr and points at string literals, so views into it stay valid for the whole run.
 */
#pragma once
// The house adverts: the game's own apps and products, advertised between play. English and
// Russian side by side.
#include <array>
#include <string_view>

#include "content/strings.h"

namespace fl::text {

inline constexpr LocalText AdvertComing{"An advert in a few seconds", "Через несколько секунд - реклама"};
inline constexpr LocalText AdvertLabel{"ADVERT", "РЕКЛАМА"};
inline constexpr LocalText AdvertClose{"Close  ✕", "Закрыть  ✕"};

// A plain aggregate, filled by position: picture, headline, body, with English before Russian
// inside each text.
struct HouseAdvert {
  // Looked up by exact spelling; the asset catalogue returns nullptr for a sprite name it doesn't
  // know.
  std::string_view picture;  // a generated sprite
  LocalText headline;
  LocalText body;
};

// The array's length is deduced from the entries, so adding one needs no count changed. Each entry
// must spell out HouseAdvert, since the deduction can't work from bare braces.
inline constexpr std::array kHouseAdverts = {
    HouseAdvert{"AppStream",
                {"DarEzido: go live tonight", "DarEzido: выходи в эфир сегодня"},
                {"Stream your games, meet your viewers, join the partner programme.",
                 "Стримь игры, собирай зрителей, вступай в партнёрскую программу."}},
    HouseAdvert{"AppVideo",
                {"ZuzUrur: your channel, your rules", "ZuzUrur: твой канал - твои правила"},
                {"Make a video in seconds and watch the views roll in.",
                 "Сними видео за секунды и смотри, как растут просмотры."}},
    HouseAdvert{"AppStore",
                {"Dadav: new games every week", "Dadav: новые игры каждую неделю"},
                {"Buy a game, unlock a new stream category.", "Купи игру - открой новую категорию стримов."}},
    HouseAdvert{"AppMusic",
                {"Zudarud: music for your flat", "Zudarud: музыка для твоей квартиры"},
                {"Every song, on the speakers or on your phone, for 9.99 $.",
                 "Все песни - в колонках или в телефоне, всего за 9,99 $."}},
    HouseAdvert{
        "AppMarket",
        {"Hungry? The market delivers", "Проголодались? Маркет доставит"},
        {"Burgers, sushi, noodles - straight into your fridge.", "Бургеры, суши, лапша - прямо в холодильник."}},
    HouseAdvert{"AppCasino",
                {"VOR ADAVOVO: spin the reels", "VOR ADAVOVO: крути барабаны"},
                {"Three sevens pay the most. Play responsibly.", "Три семёрки платят больше всего. Играй с умом."}},
};

}  // namespace fl::text
