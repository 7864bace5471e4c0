#pragma once
// The streaming platform's texts, English and Russian side by side.
#include "content/strings.h"

namespace fl::text {

inline constexpr LocalText ChannelPitch{"Go live, play with your chat, grow your channel.",
                                        "Выходите в эфир, играйте с чатом, растите канал."};
inline constexpr LocalText ChannelTabCategories{"Categories", "Категории"};
inline constexpr LocalText ChannelTabStatistics{"Statistics", "Статистика"};
inline constexpr LocalText ChannelTabPartner{"Partner", "Партнёрка"};
inline constexpr LocalText ChannelTabTeams{"Teams", "Команды"};
inline constexpr LocalText ChannelPartnerBadge{"PARTNER", "ПАРТНЁР"};
inline constexpr LocalText ChannelTeamBadge{"TEAM", "КОМАНДА"};
inline constexpr LocalText ChannelCategoriesHeading{"Pick a category and go live",
                                                    "Выберите категорию и выходите в эфир"};

// The statistics page.
inline constexpr LocalText ChannelStatsHeading{"Your channel", "Ваш канал"};
inline constexpr LocalText ChannelViews{"Views", "Просмотры"};
inline constexpr LocalText ChannelSubs{"Subscribers", "Подписчики"};
inline constexpr LocalText ChannelStreams{"Streams", "Стримы"};
inline constexpr LocalText ChannelRevenue{"Revenue", "Доход"};

// The partner page.
inline constexpr LocalText PartnerHeading{"Partner programme", "Партнёрская программа"};
inline constexpr LocalText PartnerPitch{"Partners earn money from every stream and can challenge rival teams.",
                                        "Партнёры зарабатывают на каждом стриме и могут бросать вызов командам."};
inline constexpr LocalText PartnerNeedsStreams{"Play at least {} streams", "Проведите не меньше {} стримов"};
inline constexpr LocalText PartnerNeedsSubs{"Reach {} subscribers", "Наберите {} подписчиков"};
inline constexpr LocalText PartnerJoin{"Join", "Вступить"};
inline constexpr LocalText PartnerConnected{"You are a DarEzido partner", "Вы партнёр DarEzido"};
inline constexpr LocalText PartnerGaugeHint{"Revenue is paid out from {} $", "Доход выводится от {} $"};
inline constexpr LocalText PartnerWithdraw{"Withdraw to the bank", "Вывести в банк"};
inline constexpr LocalText PartnerMet{"✓", "✓"};
inline constexpr LocalText PartnerUnmet{"✗", "✗"};
inline constexpr LocalText PartnerFinger{"◀ this one", "◀ вот это"};

}  // namespace fl::text
