// The log of the store is copied into the database within seconds of a commit, so a damaged page
// in it costs only the last moment of play, and what it cost is said in the log of the game.
#include <chrono>
#include <thread>

#include "prefs_test_support.h"

namespace fl::test {
namespace {

class LogDamage : public PrefsTest {
 protected:
  // What the database file alone holds, without its log: as read from a copy of it.
  std::vector<std::string> MainFileListing() {
    const fs::path copy = root() / "copy" / "prefs.sqlite";
    fs::remove_all(copy.parent_path());
    fs::create_directories(copy.parent_path());
    fs::copy_file(StoreFile(), copy);
    const std::unique_ptr<PrefStore> store = OpenPrefs(copy);
    return Listing(store->Entries());
  }
  // Waits (a generous while) until the database file alone holds `expected`.
  bool ReachesTheMainFile(const std::vector<PrefEntry>& expected) {
    for (int tries = 0; tries < 300; ++tries) {
      if (MainFileListing() == Listing(expected)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
};

TEST_F(LogDamage, ACommitReachesTheDatabaseFileSoonAfter) {
  const std::unique_ptr<PrefStore> store = OpenPrefs(StoreFile());
  store->SetFloat("NeedHunger", 40.5f);
  store->EndFrame();
  EXPECT_TRUE(ReachesTheMainFile({FloatEntry("NeedHunger", 40.5f)}));
  store->SetInt("StreamCount", 3);
  store->EndFrame();
  EXPECT_TRUE(ReachesTheMainFile({FloatEntry("NeedHunger", 40.5f), IntEntry("StreamCount", 3)}));
  TakeLog();
}

// A crash leaves the database and its log; a bit flips in the log's first page.
TEST_F(LogDamage, AFlippedBitInTheLogLosesOnlyTheLastMomentAndSaysSo) {
  const fs::path crashed = root() / "crashed" / "prefs.sqlite";
  {
    const std::unique_ptr<PrefStore> store = OpenPrefs(StoreFile());
    for (int frame = 1; frame <= 50; ++frame) {
      store->SetInt("StreamCount", frame);
      store->EndFrame();
    }
    ASSERT_TRUE(ReachesTheMainFile({IntEntry("StreamCount", 50)}));
    for (int frame = 51; frame <= 53; ++frame) {
      store->SetInt("StreamCount", frame);
      store->EndFrame();
    }
    // The image of the crash, taken before the next checkpoint.
    fs::create_directories(crashed.parent_path());
    fs::copy_file(StoreFile(), crashed);
    fs::copy_file(fs::path(StoreFile()) += "-wal", fs::path(crashed) += "-wal");
  }
  const fs::path log = fs::path(crashed) += "-wal";
  std::string bytes = ReadBytes(log);
  ASSERT_GT(bytes.size(), 32u + 24 + 200) << "the last commits are still in the log";
  bytes[32 + 24 + 200] ^= 0x10;
  WriteBytes(log, bytes);
  TakeLog();
  const std::unique_ptr<PrefStore> store = OpenPrefs(crashed);
  EXPECT_EQ(Listing(store->Entries()), Listing({IntEntry("StreamCount", 50)}));
  const std::string said = TakeLog();
  EXPECT_NE(said.find("is damaged; the last 3 saves in it were lost"), std::string::npos) << said;
}

TEST_F(LogDamage, AnIntactLogSaysNothing) {
  ASSERT_TRUE(RunThenKill(StoreFile(), [](PrefStore& store) {
    for (int frame = 1; frame <= 20; ++frame) {
      store.SetInt("StreamCount", frame);
      store.EndFrame();
    }
  }));
  TakeLog();
  const std::unique_ptr<PrefStore> store = OpenPrefs(StoreFile());
  EXPECT_EQ(Listing(store->Entries()), Listing({IntEntry("StreamCount", 20)}));
  EXPECT_EQ(TakeLog(), "");
}

}  // namespace
}  // namespace fl::test
