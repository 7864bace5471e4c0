// When the saved progress could not be read, or this run's cannot be kept, the title says so in the
// player's language and names where the old file was kept; the game goes on either way.
#include <filesystem>
#include <fstream>
#include <string>

#include "support/game_fixture.h"

namespace fl::test {
namespace {

namespace fs = std::filesystem;

class StoreNoticeTest : public GameTest {
 public:
  fs::path Folder() const { return dir(); }
  fs::path Store() const { return dir() / "prefs.sqlite"; }
  // Leaves the game, so the store is closed, for a test to damage what it left.
  void Close() { app().Leave(); }
  static void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  }
  // The one file moved aside in the data folder, or "".
  std::string MovedAside() const {
    for (const fs::directory_entry& entry : fs::directory_iterator(dir())) {
      const std::string name = entry.path().filename().string();
      const bool companion =
          name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal") || name.ends_with("-saves");
      if (name.starts_with("prefs.sqlite.damaged-") && !companion) {
        return entry.path().string();
      }
    }
    return {};
  }
};

struct NoticeCase {
  const char* name;
  std::function<void(StoreNoticeTest&)> damage;  // with the game left
  int language;
  const char* opening;  // how the notice begins
  bool namesTheKeptFile;
  const char* streamCount;  // what the game then reads of the progress, as JSON
};

// The bits of a balance of 19,861.23 dollars as the store file keeps them.
const std::string kBalanceBits = "\x46\x9b\x2a\x76";

const NoticeCase kStoreNotices[] = {
    {"AStoreThatIsNoStore", [](StoreNoticeTest& t) { t.Write(t.Store(), "not a store at all"); }, 0,
     "Your saved progress could not be read", true, "null"},
    {"AStoreThatIsNoStoreInRussian", [](StoreNoticeTest& t) { t.Write(t.Store(), "not a store at all"); }, 1,
     "Сохранённый прогресс не удалось прочитать", true, "null"},
    {"ADamagedBalance",
     [](StoreNoticeTest& t) {
       std::ifstream in(t.Store(), std::ios::binary);
       std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
       const size_t at = bytes.find(kBalanceBits);
       ASSERT_NE(at, std::string::npos);
       bytes[at + 3] ^= 0x01;
       t.Write(t.Store(), bytes);
     },
     0, "Part of your saved progress was damaged", true, "12"},
    {"ADataFolderThatIsAFile",
     [](StoreNoticeTest& t) {
       fs::remove_all(t.Folder());
       t.Write(t.Folder(), "not a folder");
     },
     1, "Прогресс не удаётся сохранить", false, "null"},
};

class StoreNotices : public StoreNoticeTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(StoreNotices, TheTitleTellsThePlayerAndTheGameGoesOn) {
  const NoticeCase& c = GetParam();
  Do("setpref BankBalance float 19861.23");
  Do("setpref StreamCount int 12");
  Do("frames 1");
  Close();
  ASSERT_NO_FATAL_FAILURE(c.damage(*this));
  ASSERT_EQ(Do("restart"), "ok");
  Do("step 0.5");  // the language chooser grows in
  ASSERT_EQ(Do("active StoreNotice"), "true");
  // The language is chosen again when it was lost with the rest.
  if (Do("active LanguageScreen") == "true") {
    ASSERT_EQ(Do(std::string("click ") + (c.language == 0 ? "EnglishButton" : "RussianButton")), "ok");
  } else {
    Do("call LanguageManager.SetLanguage " + std::to_string(c.language));
  }
  const std::string text = Value::parse(Do("text StoreNotice/StoreNoticeText")).get<std::string>();
  EXPECT_EQ(text.rfind(c.opening, 0), 0u) << text;
  if (c.namesTheKeptFile) {
    ASSERT_NE(MovedAside(), "");
    EXPECT_NE(text.find(MovedAside()), std::string::npos) << text;
  } else {
    EXPECT_NE(text.find(dir().string()), std::string::npos) << text;
  }
  ASSERT_EQ(Do("click StoreNoticeOk"), "ok");
  EXPECT_EQ(Do("active StoreNotice"), "false");
  // The game plays on from what could be kept.
  ASSERT_EQ(Do("call LaunchControl.LoadMenu"), "ok");
  RunUntilScene("Game");
  EXPECT_EQ(Do("pref StreamCount"), c.streamCount);
}

INSTANTIATE_TEST_SUITE_P(Store, StoreNotices, ::testing::ValuesIn(kStoreNotices),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(StoreNoticeTest, AStoreReadWellTellsNothing) {
  Do("setpref StreamCount int 12");
  ASSERT_EQ(Do("restart"), "ok");
  Do("frames 2");
  EXPECT_EQ(Do("active StoreNotice"), "false");
}

}  // namespace
}  // namespace fl::test
