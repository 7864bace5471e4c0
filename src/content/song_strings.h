#pragma once
// The titles and artists of the music service's songs, in the order of assets::kSongs.
#include <array>

#include "content/strings.h"

namespace fl::text {

struct SongText {
  LocalText title;
  LocalText artist;
};

inline constexpr std::array kSongTexts = {
    SongText{{"Morning Coffee", "Утренний кофе"}, {"The Kettles", "The Kettles"}},
    SongText{{"Night Drive", "Ночная трасса"}, {"Neon Avenue", "Neon Avenue"}},
    SongText{{"Lazy Sunday", "Ленивое воскресенье"}, {"Mira Sol", "Mira Sol"}},
    SongText{{"Sunny Market", "Солнечный рынок"}, {"Banana Bay", "Banana Bay"}},
    SongText{{"Rainy Window", "Дождь за окном"}, {"Lena Wolk", "Lena Wolk"}},
    SongText{{"City Lights", "Огни города"}, {"Metro Kings", "Metro Kings"}},
};

}  // namespace fl::text
