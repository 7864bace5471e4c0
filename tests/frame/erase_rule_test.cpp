// Erasing progress keeps only the player's language, volume and sensitivity, each only if set.
#include "frame/save/erase_rule.h"
#include "platform/prefs/prefs_test_support.h"

namespace fl::test {
namespace {

// Puts one table of stores through EraseProgress twice: once in a memory store, and once in a file
// store that is closed and opened again. Both tests compare the whole listing that is left with
// the case's after entries, so a lost setting fails just as a surviving progress key does.
struct StoreEraseCase {
  const char* name;
  std::vector<PrefEntry> before;
  std::vector<PrefEntry> after;
};

// Progress of every kind of key: fixed, indexed and named after scene objects.
std::vector<PrefEntry> WithProgress(std::vector<PrefEntry> settings) {
  const std::vector<PrefEntry> progress = {
      FloatEntry("NeedHunger", 40.0f),
      FloatEntry("BankBalance", 1234.5f),
      StringEntry("2WatchRegister", "Login"),
      IntEntry("ZuzUrurCount", 1),
      IntEntry("ZuzUrurViews0", 77),
      StringEntry("ZuzUrurNames0", "Vlog"),
      StringEntry("LastDeposit", "638400000000000000"),
      IntEntry("DirtSpot3", 0),
      StringEntry("Tornvask", "Defeated"),
      StringEntry("0", "readed"),
  };
  // The settings arrive by value and the progress goes behind them, so WithProgress({}) is a store
  // with progress alone.
  settings.insert(settings.end(), progress.begin(), progress.end());
  return settings;
}

// A sensitivity of 0 must survive: a rule that looked at the value and not at whether the key
// exists would drop it.
const StoreEraseCase kCases[] = {
    {"LanguageAndVolumeWithoutSensitivity",
     WithProgress({IntEntry("Lang", 1), FloatEntry("Vol", 0.8f)}),
     {IntEntry("Lang", 1), FloatEntry("Vol", 0.8f)}},
    {"AllThreeSettings",
     WithProgress({IntEntry("Lang", 0), FloatEntry("Vol", 1.5f), FloatEntry("Sens", 10.0f)}),
     {IntEntry("Lang", 0), FloatEntry("Sens", 10.0f), FloatEntry("Vol", 1.5f)}},
    {"ZeroSensitivityIsStillKept", WithProgress({FloatEntry("Sens", 0.0f)}), {FloatEntry("Sens", 0.0f)}},
    {"NoSettingsLeavesNothing", WithProgress({}), {}},
    {"EmptyStoreStaysEmpty", {}, {}},
};

class EraseProgressRule : public PrefsTest, public ::testing::WithParamInterface<StoreEraseCase> {};

TEST_P(EraseProgressRule, LeavesExactlyTheRememberedSettings) {
  std::unique_ptr<PrefStore> memory = MakeMemoryPrefs();
  Put(*memory, GetParam().before);
  EraseProgress(*memory);
  EXPECT_EQ(Listing(memory->Entries()), Listing(GetParam().after));
  EXPECT_FALSE(memory->HasKey("NeedHunger")) << "the erase button must hide";
}

TEST_P(EraseProgressRule, ReachesTheFileWhenTheFrameEnds) {
  {
    std::unique_ptr<PrefStore> store = OpenPrefs(StoreFile());
    Put(*store, GetParam().before);
    // Ends a frame between filling and erasing, so the erasure is a later change than the entries
    // and needs the second EndFrame.
    store->EndFrame();
    EraseProgress(*store);
    store->EndFrame();
  }
  // The first store is gone by the end of the block above, so this listing comes from a fresh
  // opening of the file.
  EXPECT_EQ(Listing(OpenPrefs(StoreFile())->Entries()), Listing(GetParam().after));
}

INSTANTIATE_TEST_SUITE_P(Cases, EraseProgressRule, ::testing::ValuesIn(kCases), CaseName<StoreEraseCase>);

}  // namespace
}  // namespace fl::test
