// The game's one store, and handing it over.
#include "prefs_test_support.h"

namespace fl::test {
namespace {

class ActivePrefs : public PrefsTest {
 protected:
  // The store is dropped before the base class deletes the folder its file lives in, and no test
  // inherits the store of the one before.
  void TearDown() override {
    SetPrefs(nullptr);
    PrefsTest::TearDown();
  }
};

TEST_F(ActivePrefs, WithoutAStoreSetTheGameUsesMemory) {
  SetPrefs(nullptr);
  Prefs().SetInt("Lang", 1);
  EXPECT_EQ(Prefs().GetInt("Lang"), 1);
  EXPECT_TRUE(FolderNames(root()).empty());
}

TEST_F(ActivePrefs, ReplacingTheStoreCommitsTheOldOnesWrites) {
  SetPrefs(OpenPrefs(StoreFile()));
  Prefs().SetFloat("Clock", 0.5f);
  // No EndFrame came after the write, so the handover itself has to commit it.
  SetPrefs(MakeMemoryPrefs());
  EXPECT_FALSE(Prefs().HasKey("Clock"));
  EXPECT_EQ(Listing(OpenPrefs(StoreFile())->Entries()), Listing({FloatEntry("Clock", 0.5f)}));
}

}  // namespace
}  // namespace fl::test
