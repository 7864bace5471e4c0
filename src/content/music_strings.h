#pragma once
// The music service's texts, English and Russian side by side.
#include "content/strings.h"

namespace fl::text {

inline constexpr LocalText MusicService{"Zudarud", "Zudarud"};
inline constexpr LocalText MusicPitch{"Every song of the flat, on the speakers or on your phone",
                                      "Все песни квартиры - в колонках или в телефоне"};
// {}: the subscription's price.
inline constexpr LocalText MusicSubscribe{"Sign in and subscribe: {}", "Войти и подписаться: {}"};
inline constexpr LocalText MusicToPhone{"To the phone", "В телефон"};
inline constexpr LocalText MusicToSpeakers{"To the speakers", "В колонки"};
inline constexpr LocalText MusicVolume{"Volume", "Громкость"};

}  // namespace fl::text
