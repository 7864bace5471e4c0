#pragma once
// Every fixed preference key of the game, the prefixes of the indexed lists, the defaults readers
// apply when a key is absent, and the helpers that apply them.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"

namespace fl::keys {

// Settings and language.
inline constexpr std::string_view Lang = "Lang";
inline constexpr std::string_view Vol = "Vol";
inline constexpr std::string_view Sens = "Sens";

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
    Lang, Vol, Sens, Clock, NeedHunger, NeedToilet, NeedSleep, NeedShower, NeedExp, BankBalance, Deposit,
    LastDeposit, DesktopLVL, DesktopWallpaper, FridgeLevel, FirstMessage, TwoWatchRegister, ZuzUrurRegister,
    DadavRegister, ZudarudRegister, Partner, Views, Subs, StreamCount, Revenue, HowToPlay, ZuzUrurCount,
    ZuzUrurViews, ZuzUrurSubs, ZuzUrurRevenue, TTfollowers, TTCreatingName, TTcontentCount, TwoWatch_Downloaded,
    DAdav_Downloaded, Zudarud_Downloaded, Casino_Downloaded, ZuzUrur_Downloaded,
};

// Indexed lists: prefix + index; the count lives in ZuzUrurCount or TTcontentCount.
inline constexpr std::string_view ZuzUrurViewsPrefix = "ZuzUrurViews";
inline constexpr std::string_view ZuzUrurNamesPrefix = "ZuzUrurNames";
inline constexpr std::string_view TTcontentNamesPrefix = "TTcontentNames";
inline constexpr std::string_view TTcontentViewsPrefix = "TTcontentViews";
inline constexpr std::string_view kIndexedPrefixes[] = {ZuzUrurViewsPrefix, ZuzUrurNamesPrefix,
                                                        TTcontentNamesPrefix, TTcontentViewsPrefix};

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
inline constexpr int kDefaultDesktopLevel = 1;

// The key of entry `index` of an indexed list: the prefix and the index in decimal.
inline std::string IndexedKey(std::string_view prefix, int index) {
  return std::string(prefix) + std::to_string(index);
}

inline int ReadInt(const PrefStore& store, std::string_view key, int fallback) {
  return store.HasKey(key) ? store.GetInt(key) : fallback;
}

inline float ReadFloat(const PrefStore& store, std::string_view key, float fallback) {
  return store.HasKey(key) ? store.GetFloat(key) : fallback;
}

// A moment kept as decimal 100-nanosecond ticks. Absent reads as 0; so does text that is not such a
// number, which is logged because only a fault can have written it.
inline uint64_t ReadTicks(const PrefStore& store, std::string_view key) {
  if (!store.HasKey(key)) {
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
