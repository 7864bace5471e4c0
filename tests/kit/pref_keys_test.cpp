// The readers' rules for absent keys, indexed keys and tick counts.
#include <set>

#include "kit/pref_keys.h"
#include "platform/prefs/prefs_test_support.h"

namespace fl::test {
namespace {

using PrefKeys = PrefsTest;

TEST_F(PrefKeys, IndexedKeyIsPrefixAndDecimalIndex) {
  EXPECT_EQ(keys::IndexedKey(keys::ZuzUrurViewsPrefix, 0), "ZuzUrurViews0");
  EXPECT_EQ(keys::IndexedKey(keys::TTcontentNamesPrefix, 10), "TTcontentNames10");
  EXPECT_EQ(keys::IndexedKey(keys::ZuzUrurNamesPrefix, 123), "ZuzUrurNames123");
}

TEST_F(PrefKeys, FixedKeysAreDistinctAndNeverLookIndexed) {
  std::set<std::string_view> seen;
  for (const std::string_view key : keys::kFixedKeys) {
    EXPECT_TRUE(seen.insert(key).second) << key << " is listed twice";
    for (const std::string_view prefix : keys::kIndexedPrefixes) {
      const bool indexed = key.size() > prefix.size() && key.starts_with(prefix) &&
                           key.substr(prefix.size()).find_first_not_of("0123456789") == std::string_view::npos;
      EXPECT_FALSE(indexed) << key << " would clash with a list entry of " << prefix;
    }
  }
}

TEST_F(PrefKeys, DefaultAppliesOnlyWhenTheKeyIsAbsent) {
  std::unique_ptr<PrefStore> store = MakeMemoryPrefs();
  EXPECT_EQ(keys::ReadFloat(*store, keys::NeedHunger, keys::kDefaultNeed), 100.0f);
  EXPECT_EQ(keys::ReadFloat(*store, keys::Clock, keys::kDefaultClock), 0.4165f);
  EXPECT_EQ(keys::ReadInt(*store, keys::DesktopLVL, keys::kDefaultDesktopLevel), 1);
  store->SetFloat(keys::NeedHunger, 0.0f);
  store->SetInt(keys::DesktopLVL, 3);
  EXPECT_EQ(keys::ReadFloat(*store, keys::NeedHunger, keys::kDefaultNeed), 0.0f);
  EXPECT_EQ(keys::ReadInt(*store, keys::DesktopLVL, keys::kDefaultDesktopLevel), 3);
}

struct TicksCase {
  std::optional<std::string> stored;
  uint64_t expected;
  bool logged;
};

TEST_F(PrefKeys, TicksParseUnsigned64BitDecimalAndLogWhatDoesNot) {
  const TicksCase cases[] = {
      {std::nullopt, 0, false},
      {"0", 0, false},
      {"638712345678901234", 638712345678901234ull, false},
      {"18446744073709551615", 18446744073709551615ull, false},
      {"18446744073709551616", 0, true},
      {"", 0, true},
      {"-1", 0, true},
      {"+5", 0, true},
      {"12 ", 0, true},
      {"12.5", 0, true},
      {"abc", 0, true},
  };
  for (const TicksCase& c : cases) {
    SCOPED_TRACE(c.stored.value_or("(absent)"));
    std::unique_ptr<PrefStore> store = MakeMemoryPrefs();
    if (c.stored) {
      store->SetString(keys::LastDeposit, *c.stored);
    }
    TakeLog();
    EXPECT_EQ(keys::ReadTicks(*store, keys::LastDeposit), c.expected);
    const std::string log = TakeLog();
    EXPECT_EQ(log.find("LastDeposit") != std::string::npos, c.logged) << log;
  }
}

}  // namespace
}  // namespace fl::test
