// The readers' rules for absent keys, indexed keys, tick counts and numbers the game never writes.
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "kit/pref_keys.h"
#include "platform/prefs/prefs_test_support.h"

namespace fl::test {
namespace {

using PrefKeys = PrefsTest;

// The index follows the prefix directly, with no separator and no padding; the three cases cover
// one, two and three digits, such as "TTcontentNames" and 10 giving "TTcontentNames10".
TEST_F(PrefKeys, IndexedKeyIsPrefixAndDecimalIndex) {
  EXPECT_EQ(keys::IndexedKey(keys::ZuzUrurViewsPrefix, 0), "ZuzUrurViews0");
  EXPECT_EQ(keys::IndexedKey(keys::TTcontentNamesPrefix, 10), "TTcontentNames10");
  EXPECT_EQ(keys::IndexedKey(keys::ZuzUrurNamesPrefix, 123), "ZuzUrurNames123");
}

// Two keys with the same text would share one stored value, and a fixed key that is a prefix
// followed by digits could be overwritten by a list entry. Insertion into the set reports the
// first kind; the inner loop looks for the second.
TEST_F(PrefKeys, FixedKeysAreDistinctAndNeverLookIndexed) {
  std::set<std::string_view> seen;
  for (const std::string_view key : keys::kFixedKeys) {
    EXPECT_TRUE(seen.insert(key).second) << key << " is listed twice";
    for (const std::string_view prefix : keys::kIndexedPrefixes) {
      // A key counts as indexed when something follows the prefix and all of it is digits. The
      // size test keeps out a key equal to the prefix, whose empty rest holds no non-digit and
      // would otherwise pass as an index.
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
  // Zero is the telling value here: a reader that took 0 for "nothing stored" would answer 100
  // again and refill a need that had run out.
  store->SetFloat(keys::NeedHunger, 0.0f);
  store->SetInt(keys::DesktopLVL, 3);
  EXPECT_EQ(keys::ReadFloat(*store, keys::NeedHunger, keys::kDefaultNeed), 0.0f);
  EXPECT_EQ(keys::ReadInt(*store, keys::DesktopLVL, keys::kDefaultDesktopLevel), 3);
}

// An empty optional leaves the key unset, which is a different case from storing an empty string:
// the first reads as 0 in silence, the second reads as 0 and is logged.
struct TicksCase {
  std::optional<std::string> stored;
  uint64_t expected;
  bool logged;
};

TEST_F(PrefKeys, TicksParseUnsigned64BitDecimalAndLogWhatDoesNot) {
  // The largest unsigned 64-bit value, 18446744073709551615, is read whole, and one more is
  // refused rather than wrapped. Signs, a trailing space, a fraction and letters are refused too,
  // so a partly numeric text such as "12 " gives 0 and not 12.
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
    // Discards what was logged before the read, so that the check below sees the reader's own
    // lines.
    TakeLog();
    EXPECT_EQ(keys::ReadTicks(*store, keys::LastDeposit), c.expected);
    const std::string log = TakeLog();
    EXPECT_EQ(log.find("LastDeposit") != std::string::npos, c.logged) << log;
  }
}

struct StoredNumberCase {
  const char* name;
  std::string_view key;
  float stored;
  float fallback;
  float expected;
};

// NaN and the infinities fail as stored numbers, while the largest finite float is still accepted
// as a balance; the table relies on that difference.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kLargest = std::numeric_limits<float>::max();

// Whatever the store hands back, a reader gets a number the game can have written.
TEST_F(PrefKeys, NumbersOutsideTheirKeysRangeReadAsTheDefaultAndAreLogged) {
  // Needs may stray a little past their usual ends: -0.09 and 130 come back unchanged, while -500
  // and 1e9 turn into the default. The clock's 7.5 also comes back as stored, without a log line.
  const StoredNumberCase cases[] = {
      {"NaNBalance", keys::BankBalance, kNaN, keys::kDefaultBalance, keys::kDefaultBalance},
      {"InfiniteBalance", keys::BankBalance, kInfinity, keys::kDefaultBalance, keys::kDefaultBalance},
      {"NegativeBalance", keys::BankBalance, -5, keys::kDefaultBalance, keys::kDefaultBalance},
      {"LargestBalance", keys::BankBalance, kLargest, keys::kDefaultBalance, kLargest},
      {"NoBalance", keys::BankBalance, 0, keys::kDefaultBalance, 0},
      {"NegativeDeposit", keys::Deposit, -10, 0, 0},
      {"InfiniteDeposit", keys::Deposit, -kInfinity, 0, 0},
      {"NaNRevenue", keys::Revenue, kNaN, 0, 0},
      {"NegativeRevenue", keys::ZuzUrurRevenue, -1, 0, 0},
      {"NaNNeed", keys::NeedHunger, kNaN, keys::kDefaultNeed, keys::kDefaultNeed},
      {"NeedFarBelowZero", keys::NeedSleep, -500, keys::kDefaultNeed, keys::kDefaultNeed},
      {"NeedJustBelowZero", keys::NeedSleep, -0.09f, keys::kDefaultNeed, -0.09f},
      {"NeedAfterABigMeal", keys::NeedHunger, 130, keys::kDefaultNeed, 130},
      {"NeedBeyondAnyMeal", keys::NeedToilet, 1e9f, keys::kDefaultNeed, keys::kDefaultNeed},
      {"OutOfDayClockIsTheClocksToFold", keys::Clock, 7.5f, keys::kDefaultClock, 7.5f},
  };
  for (const StoredNumberCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<PrefStore> store = MakeMemoryPrefs();
    store->SetFloat(c.key, c.stored);
    TakeLog();
    const float read = keys::ReadFloat(*store, c.key, c.fallback);
    EXPECT_EQ(read, c.expected);
    // A log line is expected exactly when the reader had to replace the number. NaN equals
    // nothing, so it counts as replaced; a stored balance of 0 equals its expected 0, so it must
    // pass quietly even though the default is given as fallback.
    const bool replaced = !(c.stored == c.expected);
    const std::string log = TakeLog();
    EXPECT_EQ(log.find("which the game never writes") != std::string::npos, replaced) << log;
  }
}

TEST_F(PrefKeys, WholeNumbersOutsideTheirKeysRangeReadAsTheDefault) {
  // The pairs sit at the edges: NeedExp keeps 999 and drops 1000 and -1 to 0, and a DesktopLVL of
  // 0 becomes 1, its fallback.
  const struct {
    std::string_view key;
    int stored;
    int fallback;
    int expected;
  } cases[] = {
      {keys::NeedExp, 250, 0, 250},   {keys::NeedExp, 999, 0, 999},
      {keys::NeedExp, 1000, 0, 0},    {keys::NeedExp, -1, 0, 0},
      {keys::DesktopLVL, 0, 1, 1},    {keys::DesktopLVL, 3, 1, 3},
      {keys::TTfollowers, -20, 0, 0}, {keys::Views, 2'000'000'000, 0, 2'000'000'000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
    std::unique_ptr<PrefStore> store = MakeMemoryPrefs();
    store->SetInt(c.key, c.stored);
    EXPECT_EQ(keys::ReadInt(*store, c.key, c.fallback), c.expected);
  }
}

// Checks the range table against the key table: a second range for a key would leave two answers
// for one number, and a range for an unlisted key would guard nothing the game lists.
TEST_F(PrefKeys, EveryRangeNamesAFixedKeyOnce) {
  std::set<std::string_view> seen;
  for (const keys::StoredRange& range : keys::kStoredRanges) {
    EXPECT_TRUE(seen.insert(range.key).second) << range.key;
    EXPECT_NE(std::find(std::begin(keys::kFixedKeys), std::end(keys::kFixedKeys), range.key),
              std::end(keys::kFixedKeys))
        << range.key;
    // A range whose lowest end lay above its highest would refuse any number stored under its key.
    EXPECT_LE(range.lowest, range.highest) << range.key;
  }
}

}  // namespace
}  // namespace fl::test
