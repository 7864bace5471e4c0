// Export: every asset lands on disk as a well-formed file, and a folder that cannot be made is
// reported instead of crashing.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "content/assets/assets.h"

namespace fl::assets {
namespace {

namespace fs = std::filesystem;

// Each test gets a folder of its own, named from the run's seed and the test's name, so two tests
// in one run do not share files. The folder is only named here, not created, which leaves
// ExportAll to make it.
class ExportFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("flatlife_assets_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left under the same name.
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::vector<uint8_t> Head(const fs::path& file, size_t n) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes(n);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(n));
    // Keeps only the bytes really read, so a short or missing file gives a shorter vector instead
    // of padding zeros.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
  }
  static uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    // Lowest byte first: 44 AC 00 00 in hex gives 68 + 172 * 256 = 44100. The cast keeps the top
    // byte from being shifted into an int's sign bit. The caller must have at + 4 bytes.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
  }

  fs::path dir_;
};

TEST_F(ExportFolder, WritesEveryAssetAsAValidFile) {
  std::string error;
  ASSERT_TRUE(ExportAll(dir_, &error)) << error;
  for (const std::string& n : SoundNames()) {
    const fs::path file = dir_ / "sounds" / (n + ".wav");
    const auto info = Info(n);
    ASSERT_TRUE(fs::exists(file)) << n;
    // A 44-byte header, then two bytes for each 16-bit sample.
    EXPECT_EQ(fs::file_size(file), 44 + info->length * 2) << n;
    const auto head = Head(file, 44);
    EXPECT_EQ(std::string(head.begin(), head.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(head.begin() + 8, head.begin() + 12), "WAVE");
    // In this header layout the sample rate sits at byte 24 and the size of the sample data at
    // byte 40.
    EXPECT_EQ(Le32(head, 24), static_cast<uint32_t>(info->sampleRate)) << n;
    EXPECT_EQ(Le32(head, 40), info->length * 2) << n;
  }
  const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (const auto& [folder, names] : {std::pair{"sprites", &SpriteNames()}, std::pair{"textures", &TextureNames()}}) {
    for (const std::string& n : *names) {
      const fs::path file = dir_ / folder / (n + ".png");
      ASSERT_TRUE(fs::exists(file)) << n;
      EXPECT_EQ(Head(file, 8), png) << n;
    }
  }
  std::ifstream wav(dir_ / "sounds" / "ButtonClick.wav", std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(wav)), std::istreambuf_iterator<char>());
  const SoundData& click = *Sound("ButtonClick");
  // Must stop the test on a mismatch, or the memcmp below could read past the shorter buffer.
  ASSERT_EQ(bytes.size(), 44 + click.samples.size() * 2);
  EXPECT_EQ(std::memcmp(bytes.data() + 44, click.samples.data(), click.samples.size() * 2), 0) << "samples as stored";
}

TEST_F(ExportFolder, ReportsAFolderThatCannotBeMade) {
  fs::create_directories(dir_);
  // A regular file standing where a folder is needed blocks the export whatever the user's
  // permissions. It is tried first as the parent of the target, then as the target itself.
  const fs::path blocker = dir_ / "file";
  std::ofstream(blocker) << "not a folder";
  std::string error;
  EXPECT_FALSE(ExportAll(blocker / "assets", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(ExportAll(blocker, nullptr)) << "no error text wanted, still no crash";
}

}  // namespace
}  // namespace fl::assets
