#pragma once
// The clips app's texts, English and Russian side by side.
#include "content/strings.h"

namespace fl::text {

inline constexpr LocalText ClipsFollowers{"Followers", "Подписчики"};
inline constexpr LocalText ClipsTagline{"Short clips, big audience", "Короткие клипы, большая аудитория"};
inline constexpr LocalText ClipsEmpty{"No clips yet.\nFilm your first one!", "Клипов пока нет.\nСнимите первый!"};
inline constexpr LocalText ClipsNew{"+ New clip", "+ Новый клип"};
inline constexpr LocalText ClipsChooseCategory{"What is your clip about?", "О чём будет клип?"};
inline constexpr LocalText ClipsTapTitle{"Tap fast to film!", "Жмите быстрее, чтобы снять!"};
inline constexpr LocalText ClipsTapHint{"Fill the circle: it shrinks while you wait",
                                        "Заполните круг: без нажатий он сжимается"};
inline constexpr LocalText ClipsTap{"TAP", "ЖМИ"};
inline constexpr LocalText ClipsViews{"views", "просмотры"};

// The categories as the player reads them, in the order of the category screen.
inline constexpr LocalText ClipsDance{"Dance", "Танцы"};
inline constexpr LocalText ClipsCooking{"Cooking", "Кулинария"};
inline constexpr LocalText ClipsAnimals{"Animals", "Животные"};
inline constexpr LocalText ClipsJoke{"Jokes", "Шутки"};
inline constexpr LocalText ClipsEducation{"Education", "Обучение"};
inline constexpr LocalText ClipsMonetization{"Monetization", "Монетизация"};

}  // namespace fl::text
