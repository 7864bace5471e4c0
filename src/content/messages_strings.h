/*
 * Keeps the phone's messages as sender and body pairs in both languages, in a table whose index is
 * the message's id, together with the tip that announces the first one and its closing button.
 * Since the position is the id, inserting or reordering entries would give existing ids another
 * text; a new message goes at the end, with the array's size raised to match. The table sits in
 * fl, while the two interface texts sit in fl::text.
 */
#pragma once
// The five messages of the phone with their senders, and the tip that comes with the first.
#include <array>

#include "content/strings.h"

namespace fl {

// Both fields only view their text and own nothing. That holds here because the table is built
// from literals; a message put together at run time would need its strings kept alive elsewhere.
struct MessageText {
  LocalText sender;
  LocalText body;
};

// By id: the welcome, the new streamer, the new partner, and the two team victories.
inline constexpr std::array<MessageText, 5> kMessageTexts = {{
    {{"Uncle Mark", "Дядя Марк"},
     {"Welcome to your new flat! I left you my old computer on the desk. Every app on it asks for a login: "
      "use mine, xsawqq rqlktknn. Make me proud!",
      "Добро пожаловать в новую квартиру! Я оставил тебе свой старый компьютер на столе. Все приложения "
      "на нём просят логин — используй мой: xsawqq rqlktknn. Не подведи!"}},
    {{"DarEzido", "DarEzido"},
     {"Welcome to DarEzido, streamer! Pick a category, go live and win your first viewers. Keep your mood "
      "up: nobody watches a grumpy stream.",
      "Добро пожаловать на DarEzido, стример! Выбери категорию, выходи в эфир и собирай первых зрителей. "
      "Следи за настроением: хмурый стрим никто не смотрит."}},
    {{"DarEzido Partners", "Партнёры DarEzido"},
     {"Congratulations, you are a DarEzido partner now! From today your streams earn money. Withdraw it to "
      "your bank on the partner page.",
      "Поздравляем, теперь вы партнёр DarEzido! С сегодняшнего дня стримы приносят деньги. Выводите их в "
      "банк на странице партнёра."}},
    {{"Fan club", "Фан-клуб"},
     {"Tornvask has fallen! The chat has not stopped cheering since the final round. What a fight!",
      "Tornvask повержен! Чат не умолкает с самого финального раунда. Вот это бой!"}},
    {{"Fan club", "Фан-клуб"},
     {"You beat KLDX, the toughest team on DarEzido! Nobody thought it could be done. You are a legend now.",
      "Вы победили KLDX, сильнейшую команду DarEzido! Никто не верил, что это возможно. Теперь вы легенда."}},
}};

namespace text {

// Names the phone button's place and the Tab key in plain words, so it has to be edited when
// either control moves.
inline constexpr LocalText FirstMessageTip{
    "You have a new message! Open the phone to read it: the phone button on the right, or Tab for the tool wheel.",
    "У вас новое сообщение! Откройте телефон, чтобы прочитать его: кнопка телефона справа или Tab — колесо "
    "инструментов."};
inline constexpr LocalText GotIt{"Got it", "Понятно"};

}  // namespace text
}  // namespace fl
