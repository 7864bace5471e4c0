#pragma once
// Every fixed preference key of the game, the prefixes of the indexed lists, the defaults readers
// apply when a key is absent, and the helpers that apply them.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/core/value.h"
#include "platform/prefs/pref_store.h"

namespace fl::keys {

// Settings and language.
inline constexpr std::string_view Lang = "Lang";
inline constexpr std::string_view Vol = "Vol";
inline constexpr std::string_view Sens = "Sens";
// How far a finger's drag turns the view, apart from the mouse's.
inline constexpr std::string_view TouchSens = "TouchSens";

// Clock and needs.
inline constexpr std::string_view Clock = "Clock";
inline constexpr std::string_view NeedHunger = "NeedHunger";
inline constexpr std::string_view NeedToilet = "NeedToilet";
inline constexpr std::string_view NeedSleep = "NeedSleep";
inline constexpr std::string_view NeedShower = "NeedShower";
inline constexpr std::string_view NeedExp = "NeedExp";

// Bank.
inline constexpr std::string_view BankBalance = "BankBalance";
inline constexpr std::string_view Deposit = "Deposit";
inline constexpr std::string_view LastDeposit = "LastDeposit";

// Computer, fridge and messages.
inline constexpr std::string_view DesktopLVL = "DesktopLVL";
inline constexpr std::string_view DesktopWallpaper = "DesktopWallpaper";
inline constexpr std::string_view FridgeLevel = "FridgeLevel";
inline constexpr std::string_view FirstMessage = "FirstMessage";

// App registrations.
inline constexpr std::string_view TwoWatchRegister = "2WatchRegister";
inline constexpr std::string_view ZuzUrurRegister = "ZuzUrurRegister";
inline constexpr std::string_view DadavRegister = "DadavRegister";
inline constexpr std::string_view ZudarudRegister = "ZudarudRegister";

// DarEzido.
inline constexpr std::string_view Partner = "Partner";
inline constexpr std::string_view Views = "Views";
inline constexpr std::string_view Subs = "Subs";
inline constexpr std::string_view StreamCount = "StreamCount";
inline constexpr std::string_view Revenue = "Revenue";
inline constexpr std::string_view HowToPlay = "HowToPlay";

// ZuzUrur.
inline constexpr std::string_view ZuzUrurCount = "ZuzUrurCount";
inline constexpr std::string_view ZuzUrurViews = "ZuzUrurViews";  // the total; not the per-video list
inline constexpr std::string_view ZuzUrurSubs = "ZuzUrurSubs";
inline constexpr std::string_view ZuzUrurRevenue = "ZuzUrurRevenue";

// ZoraRezar.
inline constexpr std::string_view TTfollowers = "TTfollowers";
inline constexpr std::string_view TTCreatingName = "TTCreatingName";
inline constexpr std::string_view TTcontentCount = "TTcontentCount";

// Downloaded desktop apps.
inline constexpr std::string_view TwoWatch_Downloaded = "2Watch_Downloaded";
inline constexpr std::string_view DAdav_Downloaded = "DAdav_Downloaded";
inline constexpr std::string_view Zudarud_Downloaded = "Zudarud_Downloaded";
inline constexpr std::string_view Casino_Downloaded = "Casino_Downloaded";
inline constexpr std::string_view ZuzUrur_Downloaded = "ZuzUrur_Downloaded";

// Every fixed key above, for checks that scene object names never collide with one.
inline constexpr std::string_view kFixedKeys[] = {
    Lang,
    Vol,
    Sens,
    TouchSens,
    Clock,
    NeedHunger,
    NeedToilet,
    NeedSleep,
    NeedShower,
    NeedExp,
    BankBalance,
    Deposit,
    LastDeposit,
    DesktopLVL,
    DesktopWallpaper,
    FridgeLevel,
    FirstMessage,
    TwoWatchRegister,
    ZuzUrurRegister,
    DadavRegister,
    ZudarudRegister,
    Partner,
    Views,
    Subs,
    StreamCount,
    Revenue,
    HowToPlay,
    ZuzUrurCount,
    ZuzUrurViews,
    ZuzUrurSubs,
    ZuzUrurRevenue,
    TTfollowers,
    TTCreatingName,
    TTcontentCount,
    TwoWatch_Downloaded,
    DAdav_Downloaded,
    Zudarud_Downloaded,
    Casino_Downloaded,
    ZuzUrur_Downloaded,
};

// The fridge's cells keep their food under their own object names: this prefix and the cell's index.
inline constexpr std::string_view FoodCellPrefix = "FoodCell";

// Indexed lists: prefix + index; the count lives in ZuzUrurCount or TTcontentCount.
inline constexpr std::string_view ZuzUrurViewsPrefix = "ZuzUrurViews";
inline constexpr std::string_view ZuzUrurNamesPrefix = "ZuzUrurNames";
inline constexpr std::string_view TTcontentNamesPrefix = "TTcontentNames";
inline constexpr std::string_view TTcontentViewsPrefix = "TTcontentViews";
inline constexpr std::string_view kIndexedPrefixes[] = {ZuzUrurViewsPrefix, ZuzUrurNamesPrefix, TTcontentNamesPrefix,
                                                        TTcontentViewsPrefix};

// Flag values; compared exactly, case included.
inline constexpr std::string_view kFlagLogin = "Login";
inline constexpr std::string_view kFlagTrue = "true";
inline constexpr std::string_view kFlagReaded = "readed";
inline constexpr std::string_view kFlagOwned = "Owned";
inline constexpr std::string_view kFlagDefeated = "Defeated";
inline constexpr std::string_view kFlagNewMessage = "NewMessage";

// What readers use when a key is absent (0, 0.0 and "" need no constant).
inline constexpr float kDefaultNeed = 100.0f;
inline constexpr float kDefaultBalance = 10.0f;
inline constexpr float kDefaultClock = 0.4165f;
inline constexpr float kDefaultVolume = 0.5f;
inline constexpr float kDefaultSensitivity = 2.0f;
inline constexpr float kLargestVolume = 1.5f;
inline constexpr float kLargestSensitivity = 10.0f;
// Degrees of turn per pixel of a finger's drag: a swipe across half a phone turns a quarter round.
inline constexpr float kDefaultTouchSensitivity = 0.25f;
inline constexpr float kLargestTouchSensitivity = 2.0f;
inline constexpr int kDefaultDesktopLevel = 1;

// The key of entry `index` of an indexed list: the prefix and the index in decimal.
inline std::string IndexedKey(std::string_view prefix, int index) {
  return std::string(prefix) + std::to_string(index);
}

// The largest balance, deposit or revenue: the largest number a float holds, which the labels
// still write out in full.
inline constexpr float kLargestMoney = std::numeric_limits<float>::max();
// A need ends a pass a little below zero and a big meal leaves it above full until the next
// pass, but no lowering takes more than a full bar and no run of raises between two passes gives
// ten of them.
inline constexpr float kLowestNeed = -kDefaultNeed;
inline constexpr float kHighestNeed = 10 * kDefaultNeed;
inline constexpr float kHighestExp = 999;
inline constexpr float kHighestCount = static_cast<float>(std::numeric_limits<int>::max());
inline constexpr int kHighestFridgeLevel = 2;

// The values the game can write under a key. A reader that finds anything else (NaN, infinite or
// out of range) was handed a fault, logs it and uses its default. The clock is not listed: its
// reader folds a time past one day back into the day.
struct StoredRange {
  std::string_view key;
  float lowest;
  float highest;
};

inline constexpr StoredRange kStoredRanges[] = {
    {Lang, 0, 1},
    {Vol, 0, kLargestVolume},
    {Sens, 0, kLargestSensitivity},
    {TouchSens, 0, kLargestTouchSensitivity},
    {NeedHunger, kLowestNeed, kHighestNeed},
    {NeedToilet, kLowestNeed, kHighestNeed},
    {NeedSleep, kLowestNeed, kHighestNeed},
    {NeedShower, kLowestNeed, kHighestNeed},
    {NeedExp, 0, kHighestExp},
    {BankBalance, 0, kLargestMoney},
    {Deposit, 0, kLargestMoney},
    {DesktopLVL, 1, kHighestCount},
    {FridgeLevel, 0, kHighestFridgeLevel},
    {Views, 0, kHighestCount},
    {Subs, 0, kHighestCount},
    {StreamCount, 0, kHighestCount},
    {Revenue, 0, kLargestMoney},
    {ZuzUrurCount, 0, kHighestCount},
    {ZuzUrurViews, 0, kHighestCount},
    {ZuzUrurSubs, 0, kHighestCount},
    {ZuzUrurRevenue, 0, kLargestMoney},
    {TTfollowers, 0, kHighestCount},
    {TTcontentCount, 0, kHighestCount},
};

// The views of one video or one clip are a count like the totals.
inline constexpr StoredRange kListViewsRange{"", 0, kHighestCount};

// True when key is prefix followed by an index in decimal digits.
inline bool IsIndexedKey(std::string_view key, std::string_view prefix) {
  return key.size() > prefix.size() && key.starts_with(prefix) &&
         key.substr(prefix.size()).find_first_not_of("0123456789") == std::string_view::npos;
}

inline const StoredRange* RangeOf(std::string_view key) {
  for (const StoredRange& range : kStoredRanges) {
    if (range.key == key) return &range;
  }
  if (IsIndexedKey(key, ZuzUrurViewsPrefix) || IsIndexedKey(key, TTcontentViewsPrefix)) return &kListViewsRange;
  return nullptr;
}

// Whether a number read under key is one the game can have written: finite and within the key's
// range. A key without a range is its reader's to check.
inline bool StoredNumberFits(std::string_view key, double value) {
  const StoredRange* range = RangeOf(key);
  return !range || (std::isfinite(value) && value >= range->lowest && value <= range->highest);
}

inline void LogUnfitNumber(std::string_view key, const std::string& value, const std::string& fallback) {
  Log("Preferences: \"" + std::string(key) + "\" holds " + value + ", which the game never writes; reading it as " +
      fallback);
}

inline const char* TypeName(PrefType type) {
  switch (type) {
    case PrefType::Int: return "a whole number";
    case PrefType::Float: return "a number";
    case PrefType::String: return "a text";
  }
  return "a value";
}

// True when key holds a value of `type`. A value of another type is a fault (every key has one
// type for all its writers), logged; its reader then uses its default as if the key were absent.
inline bool StoredAs(const PrefStore& store, std::string_view key, PrefType type) {
  const std::optional<PrefEntry> entry = store.Entry(key);
  if (!entry) return false;
  if (entry->type == type) return true;
  Log("Preferences: \"" + std::string(key) + "\" holds " + TypeName(entry->type) + " where the game keeps " +
      TypeName(type) + "; reading it as absent");
  return false;
}

inline int ReadInt(const PrefStore& store, std::string_view key, int fallback) {
  if (!StoredAs(store, key, PrefType::Int)) return fallback;
  const int value = store.GetInt(key);
  if (StoredNumberFits(key, value)) return value;
  LogUnfitNumber(key, std::to_string(value), std::to_string(fallback));
  return fallback;
}

inline float ReadFloat(const PrefStore& store, std::string_view key, float fallback) {
  if (!StoredAs(store, key, PrefType::Float)) return fallback;
  const float value = store.GetFloat(key);
  if (StoredNumberFits(key, value)) return value;
  LogUnfitNumber(key, ShortestFloat(value), ShortestFloat(fallback));
  return fallback;
}

// A text, or "" when absent or of another type (logged).
inline std::string ReadString(const PrefStore& store, std::string_view key) {
  return StoredAs(store, key, PrefType::String) ? store.GetString(key) : std::string();
}

// A flag tested by its exact value.
inline bool FlagIs(const PrefStore& store, std::string_view key, std::string_view value) {
  return ReadString(store, key) == value;
}

// The most entries an indexed list holds: far more videos or clips than anyone makes, and few
// enough that a list of them all still opens at once.
inline constexpr int kLargestList = 10000;

// How many entries of an indexed list to read: its stored count, but never past the last index
// that has an entry under one of the list's prefixes, nor past kLargestList. A count is written
// with its entries, so only a fault makes it larger; that is logged, once.
inline int ReadListCount(const PrefStore& store, std::string_view countKey,
                         std::initializer_list<std::string_view> prefixes) {
  const int stored = ReadInt(store, countKey, 0);
  const int looked = std::min(stored, kLargestList);
  int count = 0;
  for (int i = 0; i < looked; ++i) {
    for (const std::string_view prefix : prefixes) {
      if (store.HasKey(IndexedKey(prefix, i))) {
        count = i + 1;
        break;
      }
    }
  }
  if (count < stored) {
    Log("Preferences: \"" + std::string(countKey) + "\" holds " + std::to_string(stored) + ", but the list stores " +
        std::to_string(count) + "; reading " + std::to_string(count));
  }
  return count;
}

// A moment kept as decimal 100-nanosecond ticks. Absent reads as 0; so does text that is not such a
// number, which is logged because only a fault can have written it.
inline uint64_t ReadTicks(const PrefStore& store, std::string_view key) {
  if (!StoredAs(store, key, PrefType::String)) {
    return 0;
  }
  const std::string text = store.GetString(key);
  uint64_t ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    Log("Preferences: \"" + std::string(key) + "\" holds \"" + text + "\", not a tick count; reading it as 0");
    return 0;
  }
  return ticks;
}

}  // namespace fl::keys
