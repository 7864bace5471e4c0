// Sounds kept in the player's cache: what is read back is what the synthesiser makes, a missing or
// damaged file is made again (the same bytes) and written anew, another content version never
// reads the files of this one, and a song's kept level is the level it measures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "content/asset_checks.h"
#include "content/assets/sound_store.h"

namespace fl::assets {
namespace {

namespace fs = std::filesystem;
using testing::HashOf;

constexpr const char* kShort = "ButtonClick";
constexpr const char* kSong = "Song1";

// Each test starts with an empty cache folder and nothing in memory. The folder and the version
// are set through free functions, so they outlive the fixture object and the destructor has to
// reset them.
class SoundStore : public ::testing::Test {
 protected:
  // The process id in the name keeps test processes that run side by side out of each other's
  // folder.
  SoundStore() : cache_(fs::temp_directory_path() / ("flatlife-sound-store-" + std::to_string(::getpid()))) {
    fs::remove_all(cache_);
    ClearCache();
    // With no folder set, the clip hashed below cannot come from a kept file.
    KeepSoundsIn({});
    made_ = HashOf(*Sound(kShort));  // straight from the synthesiser
    // Drops the clip made for the reference hash. Left in memory, it could answer a test's first
    // lookup and no file would be written.
    ClearCache();
    KeepSoundsIn(cache_, "version-a");
  }
  ~SoundStore() override {
    // The folder is unset before it is deleted, so nothing can be kept there afterwards.
    KeepSoundsIn({});
    ClearCache();
    fs::remove_all(cache_);
  }

  fs::path FileOf(const std::string& name) const { return KeptSoundsFolder() / name; }
  // A fresh start of the game: nothing in memory, only what the cache folder holds.
  static uint64_t FreshHash(const char* name) {
    ClearCache();
    return HashOf(*Sound(name));
  }

  fs::path cache_;
  // Hash of kShort made with no cache folder, the reference for every later read of that clip.
  uint64_t made_ = 0;
};

TEST_F(SoundStore, ASoundIsKeptAndReadBackTheSame) {
  EXPECT_EQ(HashOf(*Sound(kShort)), made_);
  const fs::path file = FileOf(std::string(kShort) + ".pcm");
  ASSERT_TRUE(fs::exists(file));
  // An unchanged write time after the second lookup shows that the file was read, not made and
  // written again.
  const auto written = fs::last_write_time(file);
  EXPECT_EQ(FreshHash(kShort), made_);
  EXPECT_EQ(fs::last_write_time(file), written) << "a good file was made again";
  EXPECT_EQ(KeptSoundsFolder(), cache_ / "sounds" / "version-a");
}

struct Damage {
  const char* name;
  std::function<void(const fs::path&)> apply;
};

// Loads the whole file, lets the callback edit the bytes and writes them back. The inner scope
// closes the reader before the same file is truncated, and the temporary writer closes at the end
// of its statement, so the next read sees the full change.
void Rewrite(const fs::path& file, const std::function<void(std::string&)>& change) {
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  change(bytes);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The changed sample and the changed mark keep the file's length, so a size check alone would not
// notice them. The other cases alter the length or remove the file.
const Damage kDamages[] = {
    {"missing", [](const fs::path& f) { fs::remove(f); }},
    {"empty", [](const fs::path& f) { Rewrite(f, [](std::string& b) { b.clear(); }); }},
    {"cut short", [](const fs::path& f) { Rewrite(f, [](std::string& b) { b.resize(b.size() / 2); }); }},
    {"a sample changed", [](const fs::path& f) { Rewrite(f, [](std::string& b) { b[b.size() - 7] ^= 0x10; }); }},
    {"another mark", [](const fs::path& f) { Rewrite(f, [](std::string& b) { b[0] = 'X'; }); }},
    {"a longer tail", [](const fs::path& f) { Rewrite(f, [](std::string& b) { b += "more"; }); }},
};

TEST_F(SoundStore, ADamagedOrMissingFileIsMadeAgainTheSame) {
  const fs::path file = FileOf(std::string(kShort) + ".pcm");
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    // Every round first makes sure of a good file, so each damage is tried alone and not on top of
    // the one before.
    ClearCache();
    Sound(kShort);
    ASSERT_TRUE(fs::exists(file));
    damage.apply(file);
    EXPECT_EQ(FreshHash(kShort), made_);
    // Asks the store itself, since the matching hash above would also come from a clip made only
    // in memory.
    EXPECT_TRUE(KeptSound(kShort).has_value()) << "the file was not written anew";
  }
}

TEST_F(SoundStore, AnotherContentVersionReadsNothingOfThisOne) {
  Sound(kShort);
  const fs::path first = KeptSoundsFolder();
  // Made up to tell: a version-b game that read version-a's file would play this.
  SoundData planted;
  planted.samples = {1, 2, 3};
  // Overwrites version-a's good file with a three-sample clip whose hash differs from the real
  // one.
  KeepSound(kShort, planted);
  KeepSoundsIn(cache_, "version-b");
  EXPECT_NE(KeptSoundsFolder(), first);
  EXPECT_FALSE(fs::exists(first)) << "the old version's sounds were left behind";
  EXPECT_FALSE(KeptSound(kShort).has_value());
  EXPECT_EQ(FreshHash(kShort), made_);
}

TEST_F(SoundStore, TheBuiltVersionIsADigest) {
  const std::string_view version = ContentVersion();
  EXPECT_EQ(version.size(), 16u);
  EXPECT_EQ(version.find_first_not_of("0123456789abcdef"), std::string_view::npos) << version;
}

TEST_F(SoundStore, ASongsKeptLevelIsTheLevelItMeasuresAndSoundsTheSame) {
  constexpr size_t kFrames = 50'000;
  // The first rendering runs without a folder, so its samples owe nothing to a kept level.
  KeepSoundsIn({});
  ClearCache();
  std::vector<int16_t> measured(kFrames), kept(kFrames);
  ASSERT_TRUE(RenderSound(kSong, 0, kFrames, measured.data()));
  KeepSoundsIn(cache_, "version-a");
  ClearCache();
  const std::optional<SoundInfo> info = Info(kSong);
  ASSERT_TRUE(RenderSound(kSong, 0, kFrames, kept.data()));  // measures and keeps the level
  ASSERT_TRUE(KeptSong(kSong).has_value());
  // Forgets the song, so the lookups and the rendering below start from what the folder holds.
  ClearCache();
  EXPECT_EQ(Info(kSong)->length, info->length) << "the kept length";
  EXPECT_EQ(Info(kSong)->loopable, info->loopable);
  ASSERT_TRUE(RenderSound(kSong, 0, kFrames, kept.data()));  // plays at the kept level
  EXPECT_EQ(kept, measured);
  // Flips one bit of the last byte. The length stays the same, yet the file must be refused.
  Rewrite(FileOf(std::string(kSong) + ".song"), [](std::string& b) { b.back() ^= 1; });
  EXPECT_FALSE(KeptSong(kSong).has_value());
}

TEST_F(SoundStore, PreparedSoundsAreMadeAheadTheSameAndKept) {
  ClearCache();
  PrepareSounds();
  WaitForPreparedSounds();
  // Counted only once the preparation is over. The loop then looks up every name, and the count is
  // compared before Sound is called again.
  const size_t made = SoundsMade();
  for (const std::string& name : SoundNames()) {
    SCOPED_TRACE(name);
    const std::optional<SoundInfo> info = Info(name);
    ASSERT_TRUE(info.has_value());
    EXPECT_TRUE(fs::exists(FileOf(name + (info->streamed ? ".song" : ".pcm"))));
  }
  EXPECT_EQ(SoundsMade(), made) << "a lookup after the preparation made a sound";
  EXPECT_EQ(HashOf(*Sound(kShort)), made_);
}

TEST(SoundChecksum, TellsEveryByteAndTheLength) {
  std::vector<uint8_t> bytes(100, 7);
  const uint64_t whole = Checksum(bytes);
  // The first and last bytes, and both sides of the 32-byte boundary. Byte 99 lies in the four
  // bytes left over after three runs of 32.
  for (const size_t at : {size_t{0}, size_t{31}, size_t{32}, size_t{99}}) {
    std::vector<uint8_t> changed = bytes;
    changed[at] ^= 1;
    EXPECT_NE(Checksum(changed), whole) << at;
  }
  // The added byte is zero, so it must count through the length even if its value adds nothing.
  bytes.push_back(0);
  EXPECT_NE(Checksum(bytes), whole);
}

}  // namespace
}  // namespace fl::assets
