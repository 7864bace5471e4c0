// A store file the game cannot trust is kept aside, byte for byte, and the game starts afresh.
#include <random>

#include "prefs_test_support.h"

namespace fl::test {
namespace {

// A notes database made by the sqlite3 shell (page size 512): one table, one row.
std::string ForeignDatabase() {
  // Offsets are decimal and count from the start of the file, and each pair of hex digits is one
  // byte: the ten digits at 43 fill bytes 43 to 47. Everything between the runs stays zero.
  return BytesFromRuns(
      1024, {
                {0, "53514c69746520666f726d617420330002000101004020200000000200000002"},
                {43, "0100000004"},
                {59, "01"},
                {95, "02002e63010d0000000101b30001b3"},
                {435,
                 "4b010617171701777461626c656e6f7465736e6f74657302435245415445205441424c45206e6f74657328696420494e54"
                 "4547455220505249"
                 "4d415259204b45592c20626f64792054455854290d0000000101f30001f3"},
                {1011, "0b0103001d627579206d696c6b"},
            });
}

// A real store with enough entries to span many pages.
std::string RealStoreBytes(const fs::path& scratch) {
  fs::create_directories(scratch);
  const fs::path file = scratch / "prefs.sqlite";
  {
    // The inner scope destroys the store before the file is read back, so the bytes are those of a
    // closed store.
    std::unique_ptr<PrefStore> store = OpenPrefs(file);
    for (int i = 0; i < 300; ++i) {
      // 300 values of 200 characters make 60,000 bytes of text alone, so half of the file still
      // holds plenty of real pages.
      store->SetString("ZuzUrurNames" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
    }
  }
  return ReadBytes(file);
}

std::string RandomBytes() {
  // The fixed seed yields the same 8192 bytes on every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string bytes(8192, '\0');
  for (char& byte : bytes) {
    byte = static_cast<char>(random());
  }
  return bytes;
}

struct Damage {
  const char* name;
  // Called inside the test, not when the table is built, because some kinds must first create a
  // real store in that test's own scratch folder.
  std::function<std::string(const fs::path& scratch)> bytes;
};

const Damage kDamages[] = {
    {"RandomBytes", [](const fs::path&) { return RandomBytes(); }},
    {"EmptyFile", [](const fs::path&) { return std::string(); }},
    {"StoreTruncatedToHalf",
     [](const fs::path& scratch) {
       const std::string store = RealStoreBytes(scratch);
       return store.substr(0, store.size() / 2);
     }},
    {"StoreCutInsideItsHeader", [](const fs::path& scratch) { return RealStoreBytes(scratch).substr(0, 60); }},
    {"AnotherProgramsDatabase", [](const fs::path&) { return ForeignDatabase(); }},
    {"AnotherProgramsDatabaseWithOurMarker",
     [](const fs::path& scratch) {
       // The layout version and application id sit at bytes 60 to 71 of the header.
       std::string bytes = ForeignDatabase();
       // Twelve bytes replace twelve, so the length and all else stay foreign. With a real store's
       // marker in place, the marker alone can't give the file away.
       bytes.replace(60, 12, RealStoreBytes(scratch).substr(60, 12));
       return bytes;
     }},
};

class DamagedStore : public PrefsTest {
 protected:
  // The paths come back in name order, which need not be the order of damage. A moved write-ahead
  // log is listed too, as its name has the same prefix.
  std::vector<fs::path> MovedAside() const {
    std::vector<fs::path> aside;
    for (const std::string& name : FolderNames(root())) {
      // The save counter moves aside with its store; it is no store of its own.
      if (name.starts_with("prefs.sqlite.damaged-") && !name.ends_with("-saves")) {
        aside.push_back(root() / name);
      }
    }
    return aside;
  }

  // Opens the store, checks it starts empty and saves one value in it.
  void OpenFreshAndUse() {
    // The store closes when this returns, so a later open reads what was saved and not what is in
    // memory.
    std::unique_ptr<PrefStore> store = OpenPrefs(StoreFile());
    EXPECT_TRUE(store->Entries().empty());
    store->SetInt("Lang", 1);
    store->EndFrame();
  }

  // Callers must empty the log first, since a line left from an earlier open would fail the second
  // check.
  void ExpectFreshStoreWasSaved() {
    EXPECT_EQ(Listing(OpenPrefs(StoreFile())->Entries()), Listing({IntEntry("Lang", 1)}));
    EXPECT_EQ(TakeLog(), "") << "the fresh store should reopen as a valid one";
  }
};

class DamageKinds : public DamagedStore, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamageKinds, FileIsMovedAsideIntactAndAFreshStoreWorks) {
  const std::string bytes = GetParam().bytes(root() / "scratch");
  WriteBytes(StoreFile(), bytes);
  // Drops whatever was logged while the damaged bytes were being made, so the log read later is
  // about this open alone.
  TakeLog();
  OpenFreshAndUse();
  const std::string log = TakeLog();
  const std::vector<fs::path> aside = MovedAside();
  ASSERT_EQ(aside.size(), 1u) << log;
  EXPECT_NE(log.find(aside[0].string()), std::string::npos) << log;
  EXPECT_EQ(ReadBytes(aside[0]), bytes);
  ExpectFreshStoreWasSaved();
}

// The player hears of it on the title, with where the old file is.
TEST_P(DamageKinds, ThePlayerIsToldWhereTheOldFileWasKept) {
  WriteBytes(StoreFile(), GetParam().bytes(root() / "scratch"));
  TakeLog();
  std::unique_ptr<PrefStore> store = OpenPrefs(StoreFile());
  const std::vector<fs::path> aside = MovedAside();
  ASSERT_EQ(aside.size(), 1u) << TakeLog();
  EXPECT_EQ(LastStoreNotice().kind, StoreNotice::Kind::kProgressLost);
  EXPECT_EQ(LastStoreNotice().path, aside[0].string());
  TakeLog();
}

// Runs both parameterised tests on each of the six kinds, twelve cases in all.
INSTANTIATE_TEST_SUITE_P(Damages, DamageKinds, ::testing::ValuesIn(kDamages), CaseName<Damage>);

TEST_F(DamagedStore, SecondDamageKeepsTheFirstMovedAsideFile) {
  WriteBytes(StoreFile(), "first damage");
  // The temporary store is closed again at the end of this statement. By then the first file has
  // been moved aside, so the next write damages only the fresh one in its place.
  OpenPrefs(StoreFile());
  WriteBytes(StoreFile(), "second damage");
  TakeLog();
  OpenFreshAndUse();
  const std::string log = TakeLog();
  const std::vector<fs::path> aside = MovedAside();
  ASSERT_EQ(aside.size(), 2u) << log;
  std::vector<std::string> contents = {ReadBytes(aside[0]), ReadBytes(aside[1])};
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first damage", "second damage"}));
  // Finds the second file by content, because the log since the last TakeLog must name that one.
  const fs::path& second = ReadBytes(aside[0]) == "second damage" ? aside[0] : aside[1];
  EXPECT_NE(log.find(second.string()), std::string::npos) << log;
  ExpectFreshStoreWasSaved();
}

TEST_F(DamagedStore, LogLeftByALostStoreIsMovedAsideNotReplayed) {
  // The kill leaves no chance to close the store, so the saved balance is still in the log beside
  // it.
  ASSERT_TRUE(RunThenKill(StoreFile(), [](PrefStore& store) {
    store.SetFloat("BankBalance", 5000.0f);
    store.EndFrame();
  }));
  fs::path log = StoreFile();
  log += "-wal";
  ASSERT_TRUE(fs::exists(log)) << "a killed game leaves its write-ahead log";
  const std::string logBytes = ReadBytes(log);
  // With the database gone but its log left, a fresh store under the same name could pick up the
  // old balance; OpenFreshAndUse checks that it starts empty.
  fs::remove(StoreFile());
  TakeLog();
  OpenFreshAndUse();
  const std::vector<fs::path> aside = MovedAside();
  const auto movedLog =
      std::find_if(aside.begin(), aside.end(), [](const fs::path& path) { return path.string().ends_with("-wal"); });
  ASSERT_NE(movedLog, aside.end()) << TakeLog();
  EXPECT_EQ(ReadBytes(*movedLog), logBytes);
  TakeLog();
  ExpectFreshStoreWasSaved();
}

}  // namespace
}  // namespace fl::test
