// The game binary driven over standard input, as scripts and tools drive it.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "headless_fixture.h"

namespace {

using namespace fl::e2e;

// Nine lines go in and seven replies come out: the blank line and the # line get none. An unknown
// command is answered with an error and the run goes on, so the two preference lines after it
// still work, and the exit status stays 0.
TEST_F(Headless, EveryCommandLineGetsOneReplyInOrder) {
  const Outcome run = Play("scene\n\n# comment\nstep 0.5\nnonsense\nsetpref Vol float 0.8\npref Vol\nquit\nscene\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.replies, (std::vector<std::string>{"\"Launch\"", "ok", "error: unknown command nonsense", "ok", "0.8",
                                                   "ok", "error: the game has been left"}));
}

// Quitting by command or from the pause screen: the reply to it is given, and every later line
// is answered, with the one reason, until the input ends.
TEST_F(Headless, AfterLeavingEveryLineIsRefused) {
  // These seven commands fill replies 0 to 6, with the scene name last. The leaving command is
  // reply 7, and the three commands after it are replies 8 to 10. The blank line among them adds
  // none, which makes 11.
  const std::string enterGame =
      "setpref Lang int 0\nsetpref FirstMessage string readed\nsetpref 0 string readed\nrestart\n"
      "call LaunchControl.LoadMenu\nstep 5\nscene\n";
  const struct {
    const char* name;
    std::string leave;
  } cases[] = {{"quit", "quit\n"}, {"pause screen", "call Pause.Quit\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = Play(enterGame + c.leave + "scene\n\nstep 1\nquit\n");
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.replies.size(), 11u);
    EXPECT_EQ(run.replies[6], "\"Game\"");
    EXPECT_EQ(run.replies[7], "ok");
    for (size_t i = 8; i < run.replies.size(); ++i) EXPECT_EQ(run.replies[i], "error: the game has been left");
  }
}

TEST_F(Headless, EndOfInputQuitsAndTheStoreKeepsWhatWasWritten) {
  // There is no quit line, so the end of the input is what ends the first run. The second run is a
  // new process, so its answers can come only from the store on disk.
  Outcome first = Play("setpref NeedExp int 250\nsetpref Name string Лена\n");
  EXPECT_EQ(first.status, 0);
  Outcome second = Play("pref NeedExp\npref Name\n");
  EXPECT_EQ(second.replies, (std::vector<std::string>{"250", "\"Лена\""}));
}

TEST_F(Headless, ADamagedStoreIsMovedAsideAndTheGameStartsFresh) {
  fs::create_directories(data());
  const std::string garbage = "this is not a preference store, just some bytes\n";
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // game starts.
  std::ofstream(data() / "prefs.sqlite", std::ios::binary) << garbage;
  const Outcome run = Play("prefs\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.replies, (std::vector<std::string>{"{}"}));
  int movedAside = 0;
  for (const auto& entry : fs::directory_iterator(data())) {
    if (entry.path().filename() == "prefs.sqlite" || entry.path().extension() != ".sqlite") {
      std::ifstream f(entry.path(), std::ios::binary);
      std::stringstream bytes;
      bytes << f.rdbuf();
      // The old bytes are recognised by content, so the test does not fix what name they are
      // given, only that the name is told in the errors.
      if (bytes.str() == garbage) {
        ++movedAside;
        EXPECT_NE(run.errors.find(entry.path().filename().string()), std::string::npos) << run.errors;
      }
    }
  }
  EXPECT_EQ(movedAside, 1);
}

TEST_F(Headless, ADataFolderThatIsAFileStillPlays) {
  // A plain file at the folder's own path means nothing can be created inside it. Preferences must
  // still be readable within the run that set them.
  std::ofstream(data()) << "a file";
  const Outcome run = Play("setpref Lang int 1\npref Lang\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.replies, (std::vector<std::string>{"ok", "1"}));
  EXPECT_NE(run.errors.find("is a file"), std::string::npos);
}

TEST_F(Headless, BadOptionsAreRefusedWithUsage) {
  const Outcome run = Play("", "--seed banana");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.errors.find("--seed"), std::string::npos);
}

}  // namespace
