#pragma once
// The alerts' texts, English and Russian side by side: the numbered catalogue, each id named once
// and its text beside it, and the prefixes of the two money notices, which the amount follows.
#include <array>

#include "content/strings.h"

namespace fl {

namespace alert {

inline constexpr int kDone = 0;
inline constexpr int kNoMoney = 1;
inline constexpr int kNotNow = 2;
inline constexpr int kTaskCancelled = 3;
inline constexpr int kFridgeAtTopLevel = 4;
inline constexpr int kFridgeFull = 5;
inline constexpr int kNotHungry = 6;
// Two plain notices that nothing in the game raises.
inline constexpr int kNotice7 = 7;
inline constexpr int kNotice8 = 8;
inline constexpr int kStreamCategoryLocked = 9;
inline constexpr int kComputerAtTopLevel = 10;
inline constexpr int kDepositPaid = 11;
inline constexpr int kNewMessage = 12;
inline constexpr int kTooFewSubscribers = 13;
inline constexpr int kComputerLevelTooLow = 14;
inline constexpr int kVideoRevenuePaid = 15;
inline constexpr int kMoodTooLow = 16;
inline constexpr int kCount = 17;

}  // namespace alert

// The numbered alerts, indexed by id. Every id has a text: the build stops on a gap.
inline constexpr std::array<LocalText, alert::kCount> kAlertTexts = [] {
  std::array<LocalText, alert::kCount> t{};
  t[alert::kDone] = {"Done!", "Готово!"};
  t[alert::kNoMoney] = {"Not enough money", "Недостаточно денег"};
  t[alert::kNotNow] = {"You can't do that right now", "Сейчас это сделать нельзя"};
  t[alert::kTaskCancelled] = {"Task cancelled", "Задание отменено"};
  t[alert::kFridgeAtTopLevel] = {"The fridge is already at its highest level", "Холодильник уже максимального уровня"};
  t[alert::kFridgeFull] = {"The fridge is full", "Холодильник заполнен"};
  t[alert::kNotHungry] = {"You are not hungry", "Вы не голодны"};
  t[alert::kNotice7] = {"Notice", "Уведомление"};
  t[alert::kNotice8] = {"Notice", "Уведомление"};
  t[alert::kStreamCategoryLocked] = {"This stream category is locked", "Эта категория стримов закрыта"};
  t[alert::kComputerAtTopLevel] = {"The computer is already at its highest level",
                                   "Компьютер уже максимального уровня"};
  t[alert::kDepositPaid] = {"Your deposit has been paid out", "Вклад выплачен"};
  t[alert::kNewMessage] = {"New message", "Новое сообщение"};
  t[alert::kTooFewSubscribers] = {"Not enough subscribers", "Недостаточно подписчиков"};
  t[alert::kComputerLevelTooLow] = {"Your computer's level is too low", "Уровень компьютера слишком низкий"};
  t[alert::kVideoRevenuePaid] = {"Video revenue has been paid out", "Доход с видео выплачен"};
  t[alert::kMoodTooLow] = {"Your mood is too low", "Слишком плохое настроение"};
  for (const LocalText& text : t) {
    if (text.en.empty() || text.ru.empty()) throw "an alert id has no text";
  }
  return t;
}();

namespace text {

// The money notices: the prefix, then the amount in dollars.
inline constexpr LocalText PaycheckPrefix{"Payment received: +", "Поступление средств: +"};
inline constexpr LocalText PaymentPrefix{"You paid: -", "Списание средств: -"};

}  // namespace text
}  // namespace fl
