// What every store does, in memory or on file: typed values, absent keys, overwrites, wiping.
#include <bit>
#include <functional>
#include <limits>

#include "prefs_test_support.h"

namespace fl::test {
namespace {

// One way of getting a store. Every test of the suite runs once for each StoreKind in the list at
// the end, so a new kind of store joins the contract by being added there.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<PrefStore>(const fs::path&)> make;
};

class StoreContract : public PrefsTest, public ::testing::WithParamInterface<StoreKind> {
 protected:
  void SetUp() override {
    // The base set-up comes first, and the log is drained after opening, so a test starts with
    // nothing left in it.
    PrefsTest::SetUp();
    store_ = GetParam().make(StoreFile());
    ASSERT_TRUE(store_);
    ASSERT_EQ(TakeLog(), "") << "the store should open quietly";
  }
  void TearDown() override {
    // Let go of the store before the base tears down, so that it does not outlive what the base
    // set up.
    store_.reset();
    PrefsTest::TearDown();
  }
  PrefStore& store() { return *store_; }

 private:
  std::unique_ptr<PrefStore> store_;
};

TEST_P(StoreContract, AbsentKeyReadsAsZeroEmptyAndNothing) {
  // Another key is written first, so the absent one is looked up in a store that has something in
  // it.
  store().SetInt("Other", 5);
  store().EndFrame();
  EXPECT_FALSE(store().HasKey("BankBalance"));
  EXPECT_EQ(store().GetInt("BankBalance"), 0);
  // Compared as bits because -0.0f == 0.0f: only the bits show that the answer is plain positive
  // zero.
  EXPECT_EQ(std::bit_cast<uint32_t>(store().GetFloat("BankBalance")), 0u);
  EXPECT_EQ(store().GetString("BankBalance"), "");
  EXPECT_FALSE(store().Entry("BankBalance").has_value());
}

TEST_P(StoreContract, EachValueReadsBackOnlyAsItsOwnType) {
  // Values at the edges: both ends of int, the smallest float above zero, text outside ASCII, and
  // a string with a zero byte inside, whose length 3 must be given or it would end at "a".
  const std::vector<PrefEntry> cases = {
      IntEntry("NeedExp", 999),
      IntEntry("Lowest", std::numeric_limits<int>::min()),
      IntEntry("Highest", std::numeric_limits<int>::max()),
      FloatEntry("Revenue", 137.5f),
      FloatEntry("Tiny", std::numeric_limits<float>::denorm_min()),
      StringEntry("TTCreatingName", "Dance"),
      StringEntry("Russian", "Привет, мир"),
      StringEntry("WithZero", std::string("a\0b", 3)),
      StringEntry("Empty", ""),
  };
  Put(store(), cases);
  store().EndFrame();
  for (const PrefEntry& expected : cases) {
    SCOPED_TRACE(Describe(expected));
    ASSERT_TRUE(store().HasKey(expected.key));
    const std::optional<PrefEntry> entry = store().Entry(expected.key);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(Describe(*entry), Describe(expected));
    const bool isInt = expected.type == PrefType::Int;
    const bool isFloat = expected.type == PrefType::Float;
    // A getter of another type answers zero or empty and converts nothing: NeedExp gives 999 as an
    // int, 0.0f as a float and "" as a string.
    EXPECT_EQ(store().GetInt(expected.key), isInt ? expected.intValue : 0);
    EXPECT_EQ(std::bit_cast<uint32_t>(store().GetFloat(expected.key)),
              std::bit_cast<uint32_t>(isFloat ? expected.floatValue : 0.0f));
    EXPECT_EQ(store().GetString(expected.key), expected.type == PrefType::String ? expected.stringValue : "");
  }
}

TEST_P(StoreContract, OverwriteReplacesValueAndType) {
  store().SetInt("Key", 5);
  store().EndFrame();
  store().SetString("Key", "Login");
  // No EndFrame since SetString: a write must be seen at once, in the frame that makes it.
  EXPECT_EQ(Listing(store().Entries()), Listing({StringEntry("Key", "Login")}));
  EXPECT_EQ(store().GetInt("Key"), 0);
  store().SetFloat("Key", 2.5f);
  // Two writes to one key in the same frame: the later one, 3.5, is what stays.
  store().SetFloat("Key", 3.5f);
  store().EndFrame();
  EXPECT_EQ(Listing(store().Entries()), Listing({FloatEntry("Key", 3.5f)}));
  EXPECT_EQ(store().GetString("Key"), "");
}

TEST_P(StoreContract, KeysAreCaseSensitiveDistinctAndListedInOrder) {
  Put(store(), {IntEntry("b", 1), IntEntry("B", 2), IntEntry("ZuzUrurViews0", 3), IntEntry("ZuzUrurViews", 4),
                IntEntry("a", 5)});
  store().EndFrame();
  // The order is by character code: 'B' (66), 'Z' (90), 'a' (97), 'b' (98), and a key comes before
  // a longer one that begins with it.
  EXPECT_EQ(Listing(store().Entries()), Listing({IntEntry("B", 2), IntEntry("ZuzUrurViews", 4),
                                                 IntEntry("ZuzUrurViews0", 3), IntEntry("a", 5), IntEntry("b", 1)}));
}

TEST_P(StoreContract, DeleteAllRemovesEveryKeyAndTheStoreStaysUsable) {
  Put(store(), {IntEntry("Lang", 1), FloatEntry("Vol", 0.8f), StringEntry("Partner", "true")});
  store().EndFrame();
  // Written after the last EndFrame, so the wipe has to drop a pending write as well as the
  // finished ones.
  store().SetInt("Unsaved", 1);
  store().DeleteAll();
  EXPECT_TRUE(store().Entries().empty());
  EXPECT_FALSE(store().HasKey("Lang"));
  // Zero is also what an absent key reads as, so the listing below proves that the key is really
  // there and that its old value 1 is gone.
  store().SetInt("Lang", 0);
  store().EndFrame();
  EXPECT_EQ(Listing(store().Entries()), Listing({IntEntry("Lang", 0)}));
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreContract,
                         ::testing::Values(StoreKind{"Memory", [](const fs::path&) { return MakeMemoryPrefs(); }},
                                           StoreKind{"File", [](const fs::path& file) { return OpenPrefs(file); }}),
                         CaseName<StoreKind>);

}  // namespace
}  // namespace fl::test
