// A crash keeps every frame that ended and nothing of the frame that did not.
#include "prefs_test_support.h"

namespace fl::test {
namespace {

using CrashSafety = PrefsTest;

TEST_F(CrashSafety, KilledGameKeepsExactlyTheCommittedFrames) {
  ASSERT_TRUE(RunThenKill(StoreFile(), [](PrefStore& store) {
    Put(store, {IntEntry("Lang", 1), FloatEntry("Revenue", 137.5f), StringEntry("Partner", "true")});
    store.EndFrame();
    for (int frame = 1; frame <= 50; ++frame) {
      store.SetInt("StreamCount", frame);
      store.EndFrame();
    }
    // Everything from here on belongs to a frame that never ends, so the wipe must be lost along
    // with the writes, leaving StreamCount at 50.
    store.SetInt("StreamCount", 51);
    store.SetFloat("Uncommitted", 1.0f);
    store.DeleteAll();
    store.SetString("AfterWipe", "never reached the file");
  }));
  const std::unique_ptr<PrefStore> store = OpenPrefs(StoreFile());
  // Entries come back in key order, not in the order they were written.
  EXPECT_EQ(Listing(store->Entries()), Listing({IntEntry("Lang", 1), StringEntry("Partner", "true"),
                                                FloatEntry("Revenue", 137.5f), IntEntry("StreamCount", 50)}));
  // Recovering after a kill is normal and must log nothing.
  EXPECT_EQ(TakeLog(), "");
}

}  // namespace
}  // namespace fl::test
