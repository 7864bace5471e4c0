/*
 * Holds the wording of the streaming pages as compile-time pairs, English first and Russian
 * second, with no logic of its own. The constants are inline, so each stays a single object
 * however many sources include the header. Where one half of a pair has a blank "{}", the other
 * half has one too; keep them matched, since the same value has to fit either language.
 */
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
// The badge texts are already in capitals in both languages, so showing them needs no case
// conversion.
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
// The Russian noun is fixed in the genitive plural, which suits counts such as 5 or 10 but not 21;
// check the wording when the required number changes.
inline constexpr LocalText PartnerNeedsStreams{"Play at least {} streams", "Проведите не меньше {} стримов"};
inline constexpr LocalText PartnerNeedsSubs{"Reach {} subscribers", "Наберите {} подписчиков"};
inline constexpr LocalText PartnerJoin{"Join", "Вступить"};
inline constexpr LocalText PartnerConnected{"You are a DarEzido partner", "Вы партнёр DarEzido"};
// The text has no currency sign, so the value put into the blank must bring its own.
inline constexpr LocalText PartnerGaugeHint{"Revenue is paid out from {}", "Доход выводится от {}"};
inline constexpr LocalText PartnerWithdraw{"Withdraw to the bank", "Вывести в банк"};
inline constexpr LocalText PartnerMet{"✓", "✓"};
inline constexpr LocalText PartnerUnmet{"✗", "✗"};
// The arrow points left, so this reads correctly only to the right of the thing it marks.
inline constexpr LocalText PartnerFinger{"◀ this one", "◀ вот это"};

// The category tiles.
inline constexpr LocalText CategoryLevel{"{} LVL", "Уровень {}"};
// The store's name is written into the sentence, so renaming the store means editing this as well
// as DesktopDadav.
inline constexpr LocalText CategoryNeedsGame{"Buy the game in Dadav", "Купите игру в Dadav"};
// The tile captions are shortened, in Russian with a full stop; the full words are in separate
// constants, and a change to one does not reach the other.
inline constexpr LocalText CategoryStatViews{"Views", "Просм."};
inline constexpr LocalText CategoryStatSubs{"Subs", "Подп."};
inline constexpr LocalText CategoryStatRep{"Rep", "Реп."};
inline constexpr LocalText CategoryStatRevenue{"$", "$"};
// These three names are translated, unlike the names in kStoreGames, which have one spelling for
// both languages.
inline constexpr LocalText CategoryJustChatting{"Just chatting", "Просто общение"};
inline constexpr LocalText CategoryArtCorner{"Art corner", "Уголок художника"};
inline constexpr LocalText CategoryKitchenLive{"Kitchen live", "Кухня в эфире"};
inline constexpr LocalText CategoryLegend{"Badge colour: the higher the tier, the brighter. Dot: green pays best.",
                                          "Цвет значка: чем выше уровень, тем ярче. Точка: зелёная — выгоднее всего."};

// The stream screen.
inline constexpr LocalText StreamComplete{"« STREAM COMPLETE »", "« Конец »"};
// Worded like ChannelViews but independent of it, so the two pages can be reworded separately.
inline constexpr LocalText StreamViews{"Views", "Просмотры"};
inline constexpr LocalText StreamSubs{"Subscribers", "Подписчики"};
inline constexpr LocalText StreamRep{"Reputation", "Репутация"};
inline constexpr LocalText StreamRevenue{"Revenue", "Доход"};
inline constexpr LocalText StreamRemember{"Remember these smileys", "Запомните эти смайлики"};
inline constexpr LocalText StreamFlipHint{"Click the card to turn it over", "Нажмите на карту, чтобы перевернуть"};
inline constexpr LocalText StreamGreenSide{"In the set", "Есть в наборе"};
inline constexpr LocalText StreamRedSide{"Not in the set", "Нет в наборе"};
inline constexpr LocalText StreamStartTitle{"You are about to go live", "Вы выходите в эфир"};
inline constexpr LocalText StreamStartButton{"Go live", "В эфир"};
inline constexpr LocalText StreamRulesTitle{"How to stream", "Как вести стрим"};
// Adjacent literals join with nothing between them, so each piece that breaks mid-sentence ends in
// its own space, and the comma after "half the money." is what separates English from Russian. The
// penalties are plain words, not blanks: by this text 90 views, 30 subscribers and $10 drop to 60,
// 20 and $5 after a wrong answer. If the game's penalties change, edit both languages by hand.
inline constexpr LocalText StreamRules{
    "First you see the smileys your chat wants today: remember them.\n"
    "Click the card to turn it over. Swipe every card: to the green side if its smiley was in the set, "
    "to the red side if it was not. Click a side, drag the card, or use the arrow keys or a controller's stick.\n"
    "Right answers bring views, subscribers and, for partners, money. A wrong one costs a third of your views "
    "and subscribers, and half the money.",
    "Сначала вы видите смайлики, которых сегодня ждёт чат: запомните их.\n"
    "Нажмите на карту, чтобы перевернуть её. Смахивайте каждую карту: на зелёную сторону, если смайлик был в "
    "наборе, на красную — если нет. Нажмите на сторону, потяните карту или используйте стрелки или стик "
    "контроллера.\n"
    "Верные ответы приносят просмотры, подписчиков, а партнёрам — деньги. Ошибка стоит трети просмотров и "
    "подписчиков и половины денег."};
inline constexpr LocalText StreamRulesClose{"Got it", "Понятно"};
inline constexpr LocalText StreamTotalsTitle{"Stream totals", "Итоги стрима"};
inline constexpr LocalText StreamApply{"Finish the stream", "Завершить стрим"};
inline constexpr LocalText StreamLeave{"Leave the stream", "Покинуть стрим"};
// Tells the player that leaving forfeits everything, so it must agree with what StreamLeave leads
// to.
inline constexpr LocalText StreamLeaveQuestion{"Leave the stream? Nothing it has earned is kept.",
                                               "Покинуть стрим? Всё, что он принёс, пропадёт."};
// The two answers repeat the action instead of saying yes or no, so they must be reworded together
// with the question.
inline constexpr LocalText StreamLeaveYes{"Leave", "Покинуть"};
inline constexpr LocalText StreamLeaveNo{"Keep streaming", "Продолжить"};

// The rival teams page.
inline constexpr LocalText TeamsHeading{"Rival teams", "Команды соперников"};
inline constexpr LocalText TeamsNeedsSubs{"Attacking needs {} subscribers", "Для атаки нужно {} подписчиков"};
inline constexpr LocalText TeamsAttack{"Attack", "Атаковать"};
// The Russian is plural, "they are defeated", so it speaks of the team's members and does not
// agree with the singular "команда".
inline constexpr LocalText TeamsDefeated{"DEFEATED", "ПОБЕЖДЕНЫ"};

}  // namespace fl::text
