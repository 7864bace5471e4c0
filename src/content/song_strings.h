#pragma once
// The music service's songs as the listener sees them: a title and an artist for each song, in the
// order of assets::kSongs. The bands are the game's own; a band's name reads the same in either
// language, and a title is translated where a Russian listener would expect it to be.
#include <array>

#include "content/assets/names.h"
#include "content/strings.h"

namespace fl::text {

struct SongText {
  LocalText title;
  LocalText artist;
};

inline constexpr std::array<SongText, assets::kSongs.size()> kSongTexts = {{
    {{"Morning Coffee", "Утренний кофе"}, {"The Kettle Club", "The Kettle Club"}},
    {{"Night Drive", "Ночная трасса"}, {"Neon Vantage", "Neon Vantage"}},
    {{"Lazy Sunday", "Ленивое воскресенье"}, {"Mila Haze", "Mila Haze"}},
    {{"Sunny Market", "Солнечный рынок"}, {"Marimba Republic", "Marimba Republic"}},
    {{"Rainy Window", "Дождь за окном"}, {"Lena Sorel", "Lena Sorel"}},
    {{"City Lights", "Огни города"}, {"Uptown Static", "Uptown Static"}},
    {{"Sea Breeze", "Морской бриз"}, {"Costa Morena", "Costa Morena"}},
    {{"Porch Swing", "Качели на веранде"}, {"Kingsley & the Offbeats", "Kingsley & the Offbeats"}},
    {{"Pixel Heart", "Пиксельное сердце"}, {"Cartridge Kid", "Cartridge Kid"}},
    {{"Mirror Ball", "Диско-шар"}, {"Velvet Saturday", "Velvet Saturday"}},
    {{"Still Water", "Тихая вода"}, {"Aurora Lind", "Aurora Lind"}},
    {{"Back Room Shuffle", "Back Room Shuffle"}, {"The Fourth Floor Four", "The Fourth Floor Four"}},
}};

}  // namespace fl::text
