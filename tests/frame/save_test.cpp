// The position file: its exact text, the round trip, a second save replacing the first, files
// that are no position at all, a file that cannot be replaced, and the pause screen's buttons.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frame/save/save_system.h"
#include "support/game_fixture.h"

namespace fl::test {
namespace {

// Saves and loads the player's pose through SaveHandler and checks three things against each
// other: the file on disk, the pose in the game and the log. The tests start in the game scene
// with the data path set to the test's own folder and the log emptied. Place moves the player,
// Pose reads back where they are, and Write puts hand-made text where the game looks for its file.
// A load that is refused must leave the pose alone and log why.
class SaveTest : public GameTest {
 protected:
  void SetUp() override {
    SaveSystem::UseDataPath(dir());
    // A failed ASSERT inside EnterGame returns only from EnterGame; the wrapper makes it end SetUp
    // as well.
    ASSERT_NO_FATAL_FAILURE(EnterGame());
    // Reading the log also empties it, so a later Log() holds only what the test itself caused.
    // The exact comparisons with one line rely on this.
    Do("log");
  }
  void TearDown() override { TakeLogLines(); }
  std::filesystem::path File() const { return dir() / "Data" / "data.corvanhale"; }
  // A missing file reads as an empty string, just like an empty one; tests that care which it is
  // ask the file system.
  std::string Read() const {
    std::ifstream in(File(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Creates the Data folder first, since a test may write before the game has saved anything. The
  // stream is a temporary that closes at the end of its statement, so the text is in the file
  // before the next command runs.
  void Write(const std::string& text) const {
    std::filesystem::create_directories(File().parent_path());
    std::ofstream(File(), std::ios::binary) << text;
  }
  void Place(const std::string& position, const std::string& rotation) {
    ASSERT_EQ(Do("set Player:Transform.position " + position), "ok");
    ASSERT_EQ(Do("set Player:Transform.rotation " + rotation), "ok");
  }
  // Position and rotation are joined by one space. The replies themselves contain none, so a test
  // can split the pose at the first space.
  std::string Pose() { return Do("get Player:Transform.position") + " " + Do("get Player:Transform.rotation"); }
  std::string Log() { return Do("log"); }
};

TEST_F(SaveTest, LoadingBeforeAnySaveLeavesThePlayerInPlace) {
  const std::string before = Pose();
  ASSERT_EQ(Do("call Player:SaveHandler.Load"), "ok");
  EXPECT_EQ(Pose(), before);
  EXPECT_EQ(Log(), "[\"No save\"]");
}

TEST_F(SaveTest, WritesOneCompactDocumentAndReadsTheSamePoseBack) {
  Place("[3, 1, 2]", "[0, 0, 0, 1]");
  ASSERT_EQ(Do("call Player:SaveHandler.Save"), "ok");
  // Whole numbers are written without a decimal point here, while the driver's replies below show
  // the same values as 3.0.
  const std::string document = R"({"PLAYER_POSITION":{"x":3,"y":1,"z":2},"PLAYER_ROTATION":{"x":0,"y":0,"z":0,"w":1}})";
  EXPECT_EQ(Read(), document);
  EXPECT_EQ(Log(), "[\"Saved\"]");
  // Moves and turns the player away from the saved pose, so a load that did nothing would fail.
  Place("[4, 1, 3]", "[0, 0.5, 0, 0.8660254]");
  Do("call Player:SaveHandler.Load");
  EXPECT_EQ(Do("get Player:Transform.position"), "[3.0,1.0,2.0]");
  EXPECT_EQ(Do("get Player:Transform.rotation"), "[0.0,0.0,0.0,1.0]");
  // The log reply is a JSON array, so the expected line goes through Value to get its inner quotes
  // escaped in the same way.
  EXPECT_EQ(Log(), Value(std::vector<std::string>{"Loaded: " + document}).dump());
  EXPECT_EQ(Read(), document) << "loading leaves the file as it was";
}

TEST_F(SaveTest, EveryDigitOfThePoseSurvives) {
  Place("[3.0456789, 0.91999996, 2.2000005]", "[0, 0.32556815, 0, 0.94551858]");
  // Compares with what the game holds after Place, not with the digits typed above, which a float
  // may round.
  const std::string saved = Pose();
  Do("call Player:SaveHandler.Save");
  Place("[0, 0, 0]", "[0, 0, 0, 1]");
  Do("call Player:SaveHandler.Load");
  EXPECT_EQ(Do("get Player:Transform.position"), Value::parse(saved.substr(0, saved.find(' '))).dump());
  // The position must match exactly, but loading makes the rotation unit length, which can shift a
  // last digit.
  EXPECT_TRUE(JsonNear(Do("get Player:Transform.rotation"), saved.substr(saved.find(' ') + 1), 1e-7));
}

TEST_F(SaveTest, ASecondSaveReplacesTheFirstWhole) {
  // This first document is longer than the second, so writing over it without cutting it short
  // would leave its tail in the file.
  Place("[100.25, 20, 3000.5]", "[0, 0.7071068, 0, 0.7071068]");
  Do("call Player:SaveHandler.Save");
  Place("[1, 0, 1]", "[0, 0, 0, 1]");
  Do("call Player:SaveHandler.Save");
  EXPECT_EQ(Read(), R"({"PLAYER_POSITION":{"x":1,"y":0,"z":1},"PLAYER_ROTATION":{"x":0,"y":0,"z":0,"w":1}})");
  EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));
}

struct Broken {
  const char* name;
  const char* text;
  const char* reason;  // part of the log line that says why
};

// Reasons are looked up in the JSON log reply, where a quote appears as backslash and quote, hence
// the triple backslashes. 1e39 fits a double but not a float, whose largest value is about 3.4e38.
// The cases about places each change one coordinate of (3, 0.92, 3), a position that loads in the
// unit length test below.
const Broken kBroken[] = {
    {"NotJson", "position: over there", "not a JSON object"},
    {"Empty", "", "not a JSON object"},
    {"AnArray", "[1, 2, 3]", "not a JSON object"},
    {"NoMembers", "{}", "\\\"PLAYER_POSITION\\\" is missing"},
    {"NoRotation", R"({"PLAYER_POSITION":{"x":1,"y":2,"z":3}})", "\\\"PLAYER_ROTATION\\\" is missing"},
    {"NoZ", R"({"PLAYER_POSITION":{"x":1,"y":2},"PLAYER_ROTATION":{"x":0,"y":0,"z":0,"w":1}})", "\\\"z\\\" is missing"},
    {"TextForANumber", R"({"PLAYER_POSITION":{"x":"1","y":2,"z":3},"PLAYER_ROTATION":{"x":0,"y":0,"z":0,"w":1}})",
     "\\\"x\\\" is missing or not a number"},
    {"BeyondAFloat", R"({"PLAYER_POSITION":{"x":1e39,"y":2,"z":3},"PLAYER_ROTATION":{"x":0,"y":0,"z":0,"w":1}})",
     "too large"},
    {"NoRotationAtAll", R"({"PLAYER_POSITION":{"x":1,"y":2,"z":3},"PLAYER_ROTATION":{"x":0,"y":0,"z":0,"w":0}})",
     "not a rotation"},
    // Numbers a float holds, at places the player cannot stand.
    {"WestOfTheWalls", R"({"PLAYER_POSITION":{"x":-3,"y":0.92,"z":3},"PLAYER_ROTATION":{"x":0,"y":0,"z":0,"w":1}})",
     "outside the flat's walls"},
    {"FarAway", R"({"PLAYER_POSITION":{"x":1e30,"y":0.92,"z":3},"PLAYER_ROTATION":{"x":0,"y":0,"z":0,"w":1}})",
     "outside the flat's walls"},
    {"UnderTheFloor", R"({"PLAYER_POSITION":{"x":3,"y":-50,"z":3},"PLAYER_ROTATION":{"x":0,"y":0,"z":0,"w":1}})",
     "below the floor"},
    {"AboveTheCeiling", R"({"PLAYER_POSITION":{"x":3,"y":4,"z":3},"PLAYER_ROTATION":{"x":0,"y":0,"z":0,"w":1}})",
     "too high"},
    {"InTheWallBetweenRooms",
     R"({"PLAYER_POSITION":{"x":6,"y":0.92,"z":3},"PLAYER_ROTATION":{"x":0,"y":0,"z":0,"w":1}})", "inside a wall"},
    {"InMidAir", R"({"PLAYER_POSITION":{"x":3,"y":1.4,"z":3},"PLAYER_ROTATION":{"x":0,"y":0,"z":0,"w":1}})",
     "no floor under it"},
};

class BrokenFiles : public SaveTest, public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenFiles, LeaveThePlayerWhereTheyAreAndSayWhy) {
  Write(GetParam().text);
  const std::string before = Pose();
  ASSERT_EQ(Do("call Player:SaveHandler.Load"), "ok");
  EXPECT_EQ(Pose(), before);
  const std::string log = Log();
  // The text read is logged even when it is then refused, so the log shows both the content and
  // the reason.
  EXPECT_NE(log.find(Value(std::string("Loaded: ") + GetParam().text).dump()), std::string::npos) << log;
  EXPECT_NE(log.find(GetParam().reason), std::string::npos) << log;
  EXPECT_NE(log.find("the player stays where they are"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Save, BrokenFiles, ::testing::ValuesIn(kBroken),
                         [](const auto& c) { return std::string(c.param.name); });

// A rotation is kept as a direction: components as large as a float holds still give a unit turn.
TEST_F(SaveTest, ARotationReadBackIsMadeUnitLength) {
  // Squaring 3e38 overflows a float, so a length worked out in floats would be infinite. Equal y
  // and w must each come back as 1/√2, about 0.70710678.
  Write(R"({"PLAYER_POSITION":{"x":3,"y":0.92,"z":3},"PLAYER_ROTATION":{"x":0,"y":3e38,"z":0,"w":3e38}})");
  ASSERT_EQ(Do("call Player:SaveHandler.Load"), "ok");
  EXPECT_TRUE(JsonNear(Do("get Player:Transform.rotation"), "[0, 0.70710678, 0, 0.70710678]", 1e-6));
  Write(R"({"PLAYER_POSITION":{"x":3,"y":0.92,"z":3},"PLAYER_ROTATION":{"x":0,"y":0,"z":0,"w":1e30}})");
  ASSERT_EQ(Do("call Player:SaveHandler.Load"), "ok");
  EXPECT_TRUE(JsonNear(Do("get Player:Transform.rotation"), "[0, 0, 0, 1]", 1e-6));
}

// However the player got there, below the floor or beyond the walls they are back at the start
// within a frame, and the log says so.
TEST_F(SaveTest, APlayerLostOutsideTheFlatIsPutBackAtTheStart) {
  const std::string start = Do("get Player:Transform.position");
  const std::string facing = Do("get Player:Transform.rotation");
  // Below the floor, beyond the walls along x, beyond them along z, and so far out that squaring
  // the coordinate overflows a float.
  for (const char* lost : {"[3, -50, 3]", "[-3, 0.92, 3]", "[4, 0.92, 7.5]", "[1e30, 0.92, 3]"}) {
    Place(lost, "[0, 0.5, 0, 0.8660254]");
    Do("step 1");
    EXPECT_TRUE(Is("Player:Transform.position", start, 0.05)) << lost;
    EXPECT_TRUE(Is("Player:Transform.rotation", facing, 1e-5)) << lost;
    // Reading the log here empties it for the next place, so each place has to produce its own
    // message.
    const std::string log = Log();
    EXPECT_NE(log.find("below the floor or outside the walls; back to the start"), std::string::npos) << log;
  }
}

// Whatever stands in the file's place stays there, and nothing claims the position was saved.
TEST_F(SaveTest, AFileThatCannotBeReplacedIsNotReportedSaved) {
  // A directory at the file's own path makes the replacement fail whatever rights the user has,
  // since a plain file cannot be renamed over a directory. Its parent folder exists, so only the
  // last step is blocked.
  std::filesystem::create_directories(File());
  Do("call Player:SaveHandler.Save");
  const std::string log = Log();
  // Searches with the quotes, so only a whole log line reading Saved counts, not the word inside
  // an error.
  EXPECT_EQ(log.find("\"Saved\""), std::string::npos) << log;
  EXPECT_NE(log.find("cannot replace"), std::string::npos) << log;
  EXPECT_TRUE(std::filesystem::is_directory(File()));
  EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));
}

TEST_F(SaveTest, ThePauseScreenSavesLoadsAndSaysSo) {
  Press("esc");
  ASSERT_EQ(Do("click LoadButton"), "ok");
  EXPECT_EQ(Do("text SaveNote"), "\"No saved position yet\"");
  Place("[3, 0.92, 2]", "[0, 0, 0, 1]");
  ASSERT_EQ(Do("click SaveButton"), "ok");
  EXPECT_EQ(Do("text SaveNote"), "\"Position saved\"");
  EXPECT_TRUE(std::filesystem::exists(File()));
  // Moves the player off the saved spot, so the load has something to undo.
  Place("[5, 0.92, 5]", "[0, 0, 0, 1]");
  ASSERT_EQ(Do("click LoadButton"), "ok");
  EXPECT_EQ(Do("text SaveNote"), "\"Position loaded\"");
  EXPECT_TRUE(Is("Player:Transform.position", "[3, 0.92, 2]", 1e-4));
  Press("esc");
  // A second is longer than the resume's fade, so the pause screen has really closed before it is
  // opened again.
  Do("step 1");
  Press("esc");
  Do("step 1");
  EXPECT_EQ(Do("active SaveNote"), "false") << "the note belongs to one visit of the pause screen";
}

}  // namespace
}  // namespace fl::test
