#pragma once
// The video platform's texts, English and Russian side by side.
#include "content/strings.h"

namespace fl::text {

inline constexpr LocalText VideoPlatform{"ZuzUrur", "ZuzUrur"};
inline constexpr LocalText VideoPitch{"Film it. Post it. Watch your channel grow.",
                                      "Снимай. Выкладывай. Смотри, как растёт канал."};

// The tabs of the channel.
inline constexpr LocalText VideoTabVideos{"My videos", "Мои видео"};
inline constexpr LocalText VideoTabNew{"New video", "Новое видео"};
inline constexpr LocalText VideoTabStats{"Statistics", "Статистика"};

// The list of videos and the empty channel.
inline constexpr LocalText VideoViewsCaption{"views", "просмотров"};
inline constexpr LocalText VideoEmptyTitle{"Your channel has no videos yet", "На вашем канале пока нет видео"};
inline constexpr LocalText VideoEmptyHint{"Make your first one: subscribers and revenue come by themselves.",
                                          "Снимите первое: подписчики и доход придут сами."};
inline constexpr LocalText VideoMakeFirst{"Make a video", "Снять видео"};

// Making a video.
inline constexpr LocalText VideoNewTitle{"A new video", "Новое видео"};
inline constexpr LocalText VideoNamePlaceholder{"Name of the video", "Название видео"};
inline constexpr LocalText VideoNameMissing{"Give your video a name", "Дайте видео название"};
inline constexpr LocalText VideoPublish{"Film and publish", "Снять и опубликовать"};
// {}: the seconds a video takes to make.
inline constexpr LocalText VideoNewHint{"Filming and editing take {} seconds. Every video brings experience.",
                                        "Съёмка и монтаж занимают {} секунд. Каждое видео даёт опыт."};
inline constexpr LocalText VideoMaking{"Filming and editing your video…", "Снимаем и монтируем видео…"};

// The statistics page.
inline constexpr LocalText VideoStatViews{"Views", "Просмотры"};
inline constexpr LocalText VideoStatSubs{"Subscribers", "Подписчики"};
inline constexpr LocalText VideoStatVideos{"Videos", "Видео"};
inline constexpr LocalText VideoStatRevenue{"Revenue", "Доход"};
// {}: the revenue at which the channel pays into the bank.
inline constexpr LocalText VideoPayoutHint{"Revenue goes to your bank by itself once it reaches {}.",
                                           "Доход сам поступает на ваш счёт, когда достигает {}."};

}  // namespace fl::text
