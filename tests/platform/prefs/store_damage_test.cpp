// Damage a store survives as a whole file still costs progress: saves lost with a log cut short
// or removed, an entry whose bytes changed. Each is found when the store opens, told in the log
// and to the player, the damaged file is kept aside as it was, and what was sound is kept. A
// store of the first layout opens with all its progress and is brought up to date.
#include <cstring>

#include "prefs_test_support.h"

namespace fl::test {
namespace {

constexpr float kBalance = 19861.23f;

std::vector<PrefEntry> Progress() {
  return Sorted({FloatEntry("BankBalance", kBalance), IntEntry("Lang", 1), StringEntry("Partner", "true"),
                 IntEntry("StreamCount", 12)});
}

std::vector<PrefEntry> Without(std::vector<PrefEntry> entries, const std::string& key) {
  std::erase_if(entries, [&](const PrefEntry& entry) { return entry.key == key; });
  return entries;
}

// Replaces the first run of `from` in the file by `to`, which has its length.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
  std::string bytes = ReadBytes(file);
  const size_t at = bytes.find(from);
  ASSERT_NE(at, std::string::npos) << "the store holds the bytes to damage";
  bytes.replace(at, from.size(), to);
  WriteBytes(file, bytes);
}

// The float as the store file keeps it: its bits as a four-byte big-endian integer.
std::string StoredBits(float value) {
  const uint32_t bits = std::bit_cast<uint32_t>(value);
  return {static_cast<char>(bits >> 24), static_cast<char>(bits >> 16), static_cast<char>(bits >> 8),
          static_cast<char>(bits)};
}

class StoreDamage : public PrefsTest {
 public:
  fs::path File() const { return StoreFile(); }
  // A store with progress in it, closed as the game closes it: everything is in the main file.
  void MakeStore() { Save(Progress()); }
  void Save(const std::vector<PrefEntry>& entries) {
    std::unique_ptr<PrefStore> store = OpenPrefs(StoreFile());
    Put(*store, entries);
    store->EndFrame();
  }

 protected:
  std::vector<fs::path> MovedAside() const {
    std::vector<fs::path> aside;
    for (const std::string& name : FolderNames(root())) {
      if (name.starts_with("prefs.sqlite.damaged-") && !name.ends_with("-saves")) aside.push_back(root() / name);
    }
    return aside;
  }
};

struct KeptDamage {
  const char* name;
  std::function<void(StoreDamage&)> damage;  // leaves the damaged store at StoreFile()
  std::vector<PrefEntry> kept;               // what the game reads afterwards
  const char* told;                          // what the log says of it
};

const KeptDamage kKeptDamages[] = {
    {"ABalanceWithAFlippedByte",
     [](StoreDamage& t) {
       t.MakeStore();
       std::string flipped = StoredBits(kBalance);
       flipped[3] ^= 0x01;
       Replace(t.File(), StoredBits(kBalance), flipped);
     },
     Without(Progress(), "BankBalance"), "holds damaged entries, which read as new: \"BankBalance\""},
    {"AKeyWithAFlippedByte",
     [](StoreDamage& t) {
       t.MakeStore();
       Replace(t.File(), "BankBalance", "BankBalancd");
     },
     Without(Progress(), "BankBalance"), "holds damaged entries, which read as new: \"BankBalancd\""},
    {"TheLogRemovedAfterAKill",
     [](StoreDamage& t) {
       // The store as the last checkpoint left it, and the saves after it only in the log.
       t.MakeStore();
       const std::string checkpointed = ReadBytes(t.File());
       t.Save({IntEntry("StreamCount", 13), IntEntry("NeedExp", 40)});
       WriteBytes(t.File(), checkpointed);
     },
     Progress(), "the last 1 saves were lost with its log"},
};

class StoreDamages : public StoreDamage, public ::testing::WithParamInterface<KeptDamage> {};

TEST_P(StoreDamages, AreToldAndTheDamagedFileKeptAsideWithTheSoundProgressKept) {
  ASSERT_NO_FATAL_FAILURE(GetParam().damage(*this));
  const std::string damagedBytes = ReadBytes(StoreFile());
  TakeLog();
  {
    std::unique_ptr<PrefStore> store = OpenPrefs(StoreFile());
    EXPECT_EQ(Listing(store->Entries()), Listing(GetParam().kept));
    const std::string log = TakeLog();
    EXPECT_NE(log.find(GetParam().told), std::string::npos) << log;
    const std::vector<fs::path> aside = MovedAside();
    ASSERT_EQ(aside.size(), 1u) << log;
    EXPECT_EQ(ReadBytes(aside[0]), damagedBytes);
    EXPECT_NE(log.find(aside[0].string()), std::string::npos) << log;
    EXPECT_EQ(LastStoreNotice().kind, StoreNotice::Kind::kPartLost);
    EXPECT_EQ(LastStoreNotice().path, aside[0].string());
    store->SetInt("StreamCount", 14);
    store->EndFrame();
  }
  // What was kept is in the new store, which opens as sound.
  std::unique_ptr<PrefStore> again = OpenPrefs(StoreFile());
  EXPECT_EQ(again->GetInt("StreamCount"), 14);
  EXPECT_EQ(TakeLog(), "");
  EXPECT_EQ(LastStoreNotice().kind, StoreNotice::Kind::kNone);
}

INSTANTIATE_TEST_SUITE_P(Damages, StoreDamages, ::testing::ValuesIn(kKeptDamages), CaseName<KeptDamage>);

TEST_F(StoreDamage, ADamagedSaveCounterIsToldButCostsNothing) {
  MakeStore();
  WriteBytes(fs::path(StoreFile()) += "-saves", "not a counter");
  TakeLog();
  std::unique_ptr<PrefStore> store = OpenPrefs(StoreFile());
  EXPECT_EQ(Listing(store->Entries()), Listing(Progress()));
  const std::string log = TakeLog();
  EXPECT_NE(log.find("the save counter beside " + StoreFile().string() + " is damaged"), std::string::npos) << log;
  EXPECT_EQ(LastStoreNotice().kind, StoreNotice::Kind::kNone);
  EXPECT_TRUE(MovedAside().empty());
}

// A store of the first layout, as the first versions of the game left it: its header and the
// bytes of its two pages that are not zero.
std::string FirstLayoutStore() {
  return BytesFromRuns(
      8192, {
                {0, "53514c69746520666f726d617420330010000202004020200000000200000002"},
                {43, "0100000004"},
                {59, "010000000100000000464c5046"},
                {95, "02002e63010d000000010f80000f80"},
                {3968,
                 "7e010717171701815b7461626c657072656673707265667302435245415445205441424c4520707265667320286b6579"
                 "2054455854205052494d415259204b4559204e4f54204e554c4c2c207479706520494e5445474552204e4f54204e554c"
                 "4c2c2076616c7565204e4f54204e554c4c2920574954484f555420524f5749440a000000060f74000fec0fe30f740f87"
                 "0fd20f98"},
                {8052,
                 "12042109044e65656448756e6765724266000010041b0115506172746e65720274727565390427015b5a757a55727572"
                 "4e616d65733002d09ad0b0d0ba20d18f20d183d0b1d0b8d180d0b0d0bb20d0bad0b2d0b0d180d182d0b8d180d1831004"
                 "23080153747265616d436f756e740c08041508094c616e67130423090442616e6b42616c616e6365469b2a76"},
            });
}

const std::vector<PrefEntry> kFirstLayoutProgress = Sorted({
    FloatEntry("BankBalance", kBalance),
    IntEntry("Lang", 1),
    FloatEntry("NeedHunger", 57.5f),
    StringEntry("Partner", "true"),
    IntEntry("StreamCount", 12),
    StringEntry("ZuzUrurNames0", "Как я убирал квартиру"),
});

int LayoutVersion(const fs::path& file) {
  const std::string header = ReadBytes(file).substr(60, 4);
  return static_cast<unsigned char>(header[0]) << 24 | static_cast<unsigned char>(header[1]) << 16 |
         static_cast<unsigned char>(header[2]) << 8 | static_cast<unsigned char>(header[3]);
}

TEST_F(StoreDamage, AStoreOfTheFirstLayoutKeepsAllItsProgressAndIsBroughtUpToDate) {
  WriteBytes(StoreFile(), FirstLayoutStore());
  ASSERT_EQ(LayoutVersion(StoreFile()), 1);
  {
    std::unique_ptr<PrefStore> store = OpenPrefs(StoreFile());
    EXPECT_EQ(Listing(store->Entries()), Listing(kFirstLayoutProgress));
    const std::string log = TakeLog();
    EXPECT_NE(log.find("was brought up to the current layout with its 6 entries"), std::string::npos) << log;
    EXPECT_EQ(LastStoreNotice().kind, StoreNotice::Kind::kNone);
    store->SetInt("StreamCount", 13);
    store->EndFrame();
  }
  EXPECT_EQ(LayoutVersion(StoreFile()), 2);
  EXPECT_TRUE(MovedAside().empty());
  std::unique_ptr<PrefStore> again = OpenPrefs(StoreFile());
  std::vector<PrefEntry> expected = Without(kFirstLayoutProgress, "StreamCount");
  expected.push_back(IntEntry("StreamCount", 13));
  EXPECT_EQ(Listing(again->Entries()), Listing(Sorted(expected)));
  EXPECT_EQ(TakeLog(), "");
}

}  // namespace
}  // namespace fl::test
