/*
 * Supplies the chat's short replies to a swiped card as four constant tables, one for each pairing
 * of right or wrong with English or Russian. The languages sit in separate arrays instead of
 * LocalText pairs, so a reader has to choose the table by both answer and language before taking
 * an index from 0 to 19. The entries are views of string literals, which live as long as the
 * program, so they can be passed around without copying.
 */
#pragma once
// What the chat says about the streamer's cards: twenty lines for a right answer and twenty for a
// wrong one, in each language.
#include <array>
#include <string_view>

namespace fl::text {

// The size is part of the type: a twenty-first line would not compile, but a removed one leaves an
// empty view at the end, which would come up as a blank reply. Change the count together with the
// lines.
inline constexpr std::array<std::string_view, 20> kChatRightEn = {
    "wow, that memory!",
    "called it before you did",
    "easy money",
    "you are on fire today",
    "clean swipe",
    "chat, did you see that?",
    "another one!",
    "this is why I subscribed",
    "big brain move",
    "no hesitation, love it",
    "GG",
    "flawless",
    "keep the streak going",
    "too easy for you",
    "my favourite streamer",
    "hello from the night shift, nice one",
    "the chat approves",
    "I would have missed that one",
    "sharp as always",
    "that was quick",
};

inline constexpr std::array<std::string_view, 20> kChatWrongEn = {
    "oof",
    "noooo",
    "that was not in the set!",
    "chat saw it, you didn't",
    "F in the chat",
    "wake up!",
    "ouch, there go the views",
    "did you even look?",
    "my grandma remembers better",
    "rip the streak",
    "LOL",
    "wrong side, buddy",
    "that one hurt",
    "focus, focus",
    "I am unsubscribing (not really)",
    "the other way!",
    "classic",
    "coffee break needed",
    "we believed in you",
    "how?",
};

// Entry by entry this follows the English table in sense: index 2 is "easy money" in both. Keep
// the two orders in step if an index is to mean the same remark after a change of language.
inline constexpr std::array<std::string_view, 20> kChatRightRu = {
    "вот это память!",
    "я так и знал",
    "лёгкие деньги",
    "ты сегодня в ударе",
    "чистый свайп",
    "чат, вы видели?",
    "и ещё один!",
    "вот за это я и подписался",
    "мощный ход",
    "ни секунды сомнений",
    "ГГ",
    "безупречно",
    "не сбавляй темп",
    "слишком легко для тебя",
    "мой любимый стример",
    "привет с ночной смены, красиво",
    "чат одобряет",
    "я бы тут ошибся",
    "как всегда точно",
    "быстро!",
};

inline constexpr std::array<std::string_view, 20> kChatWrongRu = {
    "ой",
    "не-е-ет",
    "этого не было в наборе!",
    "чат видел, а ты нет",
    "F в чат",
    "проснись!",
    "ну вот, минус просмотры",
    "ты вообще смотрел?",
    "моя бабушка лучше помнит",
    "серия прервалась",
    "АХАХ",
    "не та сторона, друг",
    "больно",
    "соберись",
    "отписываюсь (шучу)",
    "в другую сторону!",
    "классика",
    "пора на кофе",
    "мы в тебя верили",
    "как?",
};

}  // namespace fl::text
