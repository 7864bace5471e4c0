// The file store between runs: what was committed comes back exactly, with its type.
#include <bit>
#include <cmath>
#include <limits>

#include "prefs_test_support.h"

namespace fl::test {
namespace {

class FileStore : public PrefsTest {
 protected:
  // The temporary store closes as soon as its entries are copied out, so each call reads the file
  // anew.
  std::vector<PrefEntry> Reopened() const { return OpenPrefs(StoreFile())->Entries(); }
};

TEST_F(FileStore, ReopenedStoreHoldsEveryCommittedValueWithItsType) {
  const std::vector<PrefEntry> written = {
      IntEntry("Lang", 1),          FloatEntry("Vol", 0.8f),          StringEntry("2WatchRegister", "Login"),
      IntEntry("NeedExp", -7),      FloatEntry("BankBalance", 10.0f), StringEntry("ZuzUrurNames0", "Мой канал"),
      IntEntry("ZuzUrurViews0", 3), IntEntry("ZuzUrurViews", 12),     StringEntry("LastDeposit", ""),
  };
  {
    std::unique_ptr<PrefStore> store = OpenPrefs(StoreFile());
    // Lang goes from string to int and Vol from int to float in the next frame; the last write
    // must replace the type as well as the value.
    store->SetString("Lang", "changes type before the end of the frame");
    store->SetInt("Vol", 3);
    store->EndFrame();
    Put(*store, written);
    store->EndFrame();
  }
  EXPECT_EQ(Listing(Reopened()), Listing(Sorted(written)));
}

TEST_F(FileStore, FloatsReadBackBitForBit) {
  // Listing prints each float's bits, which is what makes these cases testable: a NaN never equals
  // itself and -0.0 equals 0.0 when compared as floats. The NaN carries extra low bits, so a store
  // that kept only some standard NaN would fail.
  const std::vector<PrefEntry> floats = {
      FloatEntry("Revenue", 137.5f),
      FloatEntry("Clock", 0.4165f),
      FloatEntry("Third", 1.0f / 3.0f),
      FloatEntry("NegativeZero", -0.0f),
      FloatEntry("Denormal", std::numeric_limits<float>::denorm_min()),
      FloatEntry("Largest", std::numeric_limits<float>::max()),
      FloatEntry("Infinite", -std::numeric_limits<float>::infinity()),
      FloatEntry("NotANumber", std::bit_cast<float>(0x7fc01234u)),
  };
  {
    std::unique_ptr<PrefStore> store = OpenPrefs(StoreFile());
    Put(*store, floats);
    store->EndFrame();
  }
  EXPECT_EQ(Listing(Reopened()), Listing(Sorted(floats)));
}

TEST_F(FileStore, ClosingCommitsWritesOfTheUnfinishedFrame) {
  {
    // There is no EndFrame in this scope, so only the destructor can commit the two values.
    std::unique_ptr<PrefStore> store = OpenPrefs(StoreFile());
    store->SetFloat("NeedHunger", 55.5f);
    store->SetFloat("Clock", 0.75f);
  }
  EXPECT_EQ(Listing(Reopened()), Listing({FloatEntry("Clock", 0.75f), FloatEntry("NeedHunger", 55.5f)}));
}

TEST_F(FileStore, DeleteAllReachesTheFileWithWhatFollowsIt) {
  {
    std::unique_ptr<PrefStore> store = OpenPrefs(StoreFile());
    Put(*store, {IntEntry("Lang", 1), FloatEntry("BankBalance", 99.0f), StringEntry("Partner", "true")});
    store->EndFrame();
    // The wipe and the new Lang share a frame, so they must reach the file in that order; the
    // other way round the store would be empty.
    store->DeleteAll();
    store->SetInt("Lang", 1);
    store->EndFrame();
  }
  EXPECT_EQ(Listing(Reopened()), Listing({IntEntry("Lang", 1)}));
}

TEST_F(FileStore, AfterFlushTheStoreFileAloneHoldsEverything) {
  std::unique_ptr<PrefStore> store = OpenPrefs(StoreFile());
  store->SetInt("Lang", 1);
  store->EndFrame();
  // This write is still in an open frame, so Flush has to commit it as well as bring the earlier
  // commit out of the log.
  store->SetFloat("Vol", 0.25f);
  store->Flush();
  // Only the synced database file counts after a power cut; its log may be lost with the cache.
  const fs::path copy = root() / "copy";
  fs::create_directory(copy);
  // Copies the database without its "-wal" file while the store is still open, so nothing that
  // exists only in the log can show up in the copy.
  fs::copy_file(StoreFile(), copy / "prefs.sqlite");
  EXPECT_EQ(Listing(OpenPrefs(copy / "prefs.sqlite")->Entries()),
            Listing({IntEntry("Lang", 1), FloatEntry("Vol", 0.25f)}));
  EXPECT_EQ(TakeLog(), "");
}

TEST_F(FileStore, LogStaysBoundedWhileEveryFrameCommits) {
  constexpr int kFrames = 5000;
  {
    std::unique_ptr<PrefStore> store = OpenPrefs(StoreFile());
    for (int frame = 1; frame <= kFrames; ++frame) {
      store->SetInt("StreamCount", frame);
      store->EndFrame();
    }
    // Each commit appends a 4 KiB page to the log; only checkpoints keep it from growing with play.
    fs::path log = StoreFile();
    log += "-wal";
    // Measured while the store is open, since closing may remove the log. Without checkpoints 5000
    // commits would come to at least 20,480,000 bytes; the limit is half of that, 10,240,000.
    EXPECT_LT(fs::file_size(log), kFrames * 4096u / 2);
  }
  EXPECT_EQ(Listing(Reopened()), Listing({IntEntry("StreamCount", kFrames)}));
  EXPECT_EQ(TakeLog(), "");
}

}  // namespace
}  // namespace fl::test
