// Where the store cannot be written the game still runs, from memory, and says so once.
#include <sys/types.h>

#include "prefs_test_support.h"

namespace fl::test {
namespace {

// Permission bits do not stop root, so a root test run drops to "nobody" while the store opens.
class AsNobody {
 public:
  // seteuid is tried only when the process is root, so dropped_ is true only if the identity
  // really changed.
  AsNobody() : dropped_(geteuid() == 0 && seteuid(kNobody) == 0) {}
  ~AsNobody() {
    if (dropped_) {
      // Only the effective user was changed, so the process may still go back to root. Without
      // this the rest of the test run would stay "nobody".
      [[maybe_unused]] const int restored = seteuid(0);
    }
  }
  // True if the process is not root now, whether it dropped or was an ordinary user from the
  // start.
  bool ok() const { return dropped_ || geteuid() != 0; }

 private:
  static constexpr uid_t kNobody = 65534;
  bool dropped_;
};

struct Unwritable {
  const char* name;
  // Prepares the obstacle under `root` and returns the store file to open.
  std::function<fs::path(const fs::path& root)> prepare;
  // Set where the obstacle is made of permission bits. A plain file in place of a folder stops
  // root too, so those cases need no drop.
  bool dropRoot;
};

const Unwritable kUnwritable[] = {
    {"FolderUnderAFile",
     [](const fs::path& root) {
       WriteBytes(root / "blocker", "not a folder");
       return root / "blocker" / "data" / "prefs.sqlite";
     },
     false},
    {"FolderIsAFile",
     [](const fs::path& root) {
       WriteBytes(root / "data", "not a folder");
       return root / "data" / "prefs.sqlite";
     },
     false},
    {"ReadOnlyFolder",
     [](const fs::path& root) {
       fs::create_directory(root / "data");
       {
         // The inner block closes this store before the folder is locked, so the case starts from
         // a folder that was already in use.
         std::unique_ptr<PrefStore> store = OpenPrefs(root / "data" / "prefs.sqlite");
         store->SetInt("StreamCount", 42);
       }
       // "nobody" must be able to pass through the root folder to reach `data`; otherwise the case
       // would test an unreachable path and not a read-only folder.
       fs::permissions(root, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
       fs::permissions(root / "data", fs::perms::owner_write, fs::perm_options::remove);
       return root / "data" / "prefs.sqlite";
     },
     true},
};

class UnwritableFolder : public PrefsTest, public ::testing::WithParamInterface<Unwritable> {};

TEST_P(UnwritableFolder, GameRunsFromMemoryAndTheLogSaysWhy) {
  const fs::path file = GetParam().prepare(root());
  const fs::path folder = file.parent_path();
  const std::vector<std::string> before = fs::is_directory(folder) ? FolderNames(folder) : std::vector<std::string>();
  const std::string oldBytes = fs::is_regular_file(file) ? ReadBytes(file) : std::string();
  TakeLog();
  std::unique_ptr<PrefStore> store;
  bool readable = false;  // by whoever opens the store
  {
    AsNobody guard;
    if (GetParam().dropRoot && !guard.ok()) {
      GTEST_SKIP() << "cannot drop root to make a folder read-only";
    }
    readable = std::ifstream(file).good();  // as the one who opens it, which access() does not ask
    store = OpenPrefs(file);
  }
  ASSERT_TRUE(store);
  const std::vector<std::string> log = TakeLogLines();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("will not be saved"), std::string::npos) << log[0];
  EXPECT_NE(log[0].find(folder.string()), std::string::npos) << log[0];
  // The title tells the player, and the progress the folder holds still shows.
  EXPECT_EQ(LastStoreNotice().kind, StoreNotice::Kind::kNotSaved);
  EXPECT_EQ(LastStoreNotice().path, folder.string());
  if (readable) {
    EXPECT_EQ(store->GetInt("StreamCount"), 42);
  }

  store->SetFloat("BankBalance", 25.0f);
  store->EndFrame();
  store->Flush();
  EXPECT_EQ(store->GetFloat("BankBalance"), 25.0f);
  store.reset();
  EXPECT_EQ(fs::is_directory(folder) ? FolderNames(folder) : std::vector<std::string>(), before);
  EXPECT_EQ(fs::is_regular_file(file) ? ReadBytes(file) : std::string(), oldBytes);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, UnwritableFolder, ::testing::ValuesIn(kUnwritable), CaseName<Unwritable>);

}  // namespace
}  // namespace fl::test
