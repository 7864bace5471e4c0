/*
 * Drives a small made-up scene through text commands and checks the replies. Gadget and Widget are
 * registered by name at start-up, and so is the scene that holds them; the DriverCommands fixture
 * loads that scene before a test body runs. A test sends a line with Do, or with Err when it
 * expects a refusal, and reads the effect back through a further command or straight from the
 * world. Component values start afresh with the scene, so the counts expected in one test do not
 * lean on another.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/log.h"
#include "support/driver_fixture.h"

namespace fl::test {

// A small stand-in for game components: fields of each kind, operations with and without an
// argument, a manager accessor, and the wall clock.
class Gadget : public Component, public Manager<Gadget> {
 public:
  int count = 0;
  float level = 0.5f;
  bool on = false;
  std::string title = "gadget";
  Vec3 offset{0, 0, 0};
  Color tint{1, 1, 1, 1};
  SceneObject* target = nullptr;
  std::vector<int> list;
  // Counts Update calls, which lets a test tell how many frames a command ran.
  int frames = 0;
  void Update() override { ++frames; }
  void Bump() { ++count; }
  void Add(int n) { count += n; }
  void Rename(std::string s) { title = std::move(s); }
  // Ends the session from inside the game, through the world and not through the quit command.
  void Stop() { world().Quit(); }
};

// Sits on two objects, Room and Lamp, so the class name alone is ambiguous: "get Widget.size" has
// to be refused while "with Widget" lists both.
class Widget : public Component {
 public:
  int size = 1;
};

}  // namespace fl::test

using fl::test::Gadget;

// The names given here are the ones commands use after the dot. The using-declaration above lets
// the macro take the bare class name.
FL_REGISTER(Gadget) {
  FL_FIELD(count);
  FL_FIELD(level);
  FL_FIELD(on);
  FL_FIELD(title);
  FL_FIELD(offset);
  FL_FIELD(tint);
  FL_FIELD(target);
  FL_FIELD(list);
  FL_FIELD(frames);
  // Computed from the world's clock at each read. The empty setter drops what is written, so a set
  // cannot move the clock; the two time properties below work alike.
  c.Property(
      "wallTicks", [](const Gadget& g) { return static_cast<uint64_t>(g.world().WallTicks()); },
      [](Gadget&, uint64_t) {});
  c.Property(
      "gameTime", [](const Gadget& g) { return g.time().time; }, [](Gadget&, double) {});
  c.Property(
      "realTime", [](const Gadget& g) { return g.time().realtimeSinceStartup; }, [](Gadget&, double) {});
  FL_OP(Bump);
  FL_OP(Add);
  FL_OP(Rename);
  FL_OP(Stop);
}
FL_REGISTER_AT_START(Gadget);

using fl::test::Widget;

FL_REGISTER(Widget) { FL_FIELD(size); }
FL_REGISTER_AT_START(Widget);

namespace fl::test {

namespace {

// The lambda is called on the spot, so the scene is registered during static initialisation. The
// builder inside runs later, when the scene is loaded.
const bool kScene = [] {
  RegisterScene("DriverTestScene", [](World& w) {
    SceneObject& room = w.CreateObject("Room");
    SceneObject& box = room.AddChild("Box");
    box.SetLocalPosition({1, 2, 3});
    box.SetTag("Action");
    // A second Box makes the bare name ambiguous, while the path Room/Box still names one object.
    room.AddChild("Shelf").AddChild("Box");
    Gadget& g = w.CreateObject("Machine").AddComponent<Gadget>();
    g.target = &box;
    room.AddChild("Hidden").SetActive(false);
    room.AddComponent<Widget>();
    w.CreateObject("Lamp").AddComponent<Widget>();
  });
  return true;
}();

class DriverCommands : public DriverTest {
 protected:
  // Loads without running a frame, so Gadget.frames is still 0 when the test body starts.
  DriverCommands() { app().world().LoadSceneNow("DriverTestScene"); }
};

TEST_F(DriverCommands, BlankLinesAndCommentsGetNoReply) {
  // The result is an empty optional, not an empty string: a caller must not write out a line for
  // it. Blanks before the # do not stop the line from being a comment.
  EXPECT_FALSE(driver().Execute("").has_value());
  EXPECT_FALSE(driver().Execute("   ").has_value());
  EXPECT_FALSE(driver().Execute("  # a comment").has_value());
  EXPECT_EQ(Do("scene"), "\"DriverTestScene\"");
}

TEST_F(DriverCommands, StepLandsExactlyAndFramesCountWhole) {
  EXPECT_EQ(Do("step 0.025"), "ok");  // one frame of 1/60 s and a shortened one
  EXPECT_EQ(Do("get Gadget.frames"), "2");
  EXPECT_EQ(Do("get Gadget.realTime"), "0.025");
  EXPECT_EQ(Do("frames 3"), "ok");
  EXPECT_EQ(Do("get Gadget.frames"), "5");
  // At 10 frames per second a step of 1 s is ten frames, 5 + 10 = 15. Ten additions of 0.1 in
  // doubles end just below 1, so a plain running sum would slip in an eleventh, tiny frame.
  EXPECT_EQ(Do("fps 10"), "ok");
  EXPECT_EQ(Do("step 1"), "ok");
  EXPECT_EQ(Do("get Gadget.frames"), "15");
  EXPECT_EQ(Do("step 0"), "ok");
  EXPECT_EQ(Do("get Gadget.frames"), "15");
}

TEST_F(DriverCommands, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
  EXPECT_EQ(Value::parse(Do("timescale")), 1);
  // Set on the world itself, so the next reply shows that the command reads the live value and not
  // a copy of its own.
  app().world().time().timeScale = 0;
  EXPECT_EQ(Value::parse(Do("timescale")), 0);
  Do("step 2");
  EXPECT_EQ(Value::parse(Do("get Gadget.gameTime")), 0);
  // Two seconds are 120 frames here, and the tolerance leaves room for rounding as they add up.
  EXPECT_NEAR(Value::parse(Do("get Gadget.realTime")).get<double>(), 2, 1e-9);
}

TEST_F(DriverCommands, WallClockMovesWithRealTimeAndOnCommand) {
  // Read as an unsigned 64-bit integer, because these counts lie beyond 2^53, where a double no
  // longer holds every whole number and differences would come out wrong.
  const auto ticks = [&] { return std::stoull(Do("get Gadget.wallTicks")); };
  const unsigned long long start = ticks();
  EXPECT_EQ(start, 638000000000000000ULL);
  Do("step 1");
  EXPECT_EQ(ticks() - start, 10'000'000ULL);
  EXPECT_EQ(Do("wallclock 3600"), "ok");
  // One second stepped and 3600 shifted make 3601; a second is 10,000,000 ticks.
  EXPECT_EQ(ticks() - start, 3601ULL * 10'000'000ULL);
  EXPECT_EQ(Do("wallclock -7200"), "ok");
  // Now 3601 - 7200 = -3599 seconds from the start. The operands are swapped because an unsigned
  // subtraction would wrap below zero.
  EXPECT_EQ(start - ticks(), 3599ULL * 10'000'000ULL);
}

TEST_F(DriverCommands, FieldsReadAndWriteInEveryTargetForm) {
  EXPECT_EQ(Do("get Gadget.level"), "0.5");
  EXPECT_EQ(Do("set Gadget.level 0.4165"), "ok");
  // The object prefix picks the same Gadget as the bare class name did. The reply must be the
  // float's short form; the same float widened to a double would show a longer tail of digits.
  EXPECT_EQ(Do("get Machine:Gadget.level"), "0.4165");
  EXPECT_EQ(Do("set Machine:Gadget.title \"Лампа\""), "ok");
  EXPECT_EQ(Do("get Gadget.title"), "\"Лампа\"");
  EXPECT_EQ(Do("set Gadget.offset [1,2.5,-3]"), "ok");
  // Vector parts are floats and keep a decimal point even when whole; the integer list below
  // prints without one.
  EXPECT_EQ(Do("get Gadget.offset"), "[1.0,2.5,-3.0]");
  EXPECT_EQ(Do("set Gadget.list [3,1,2]"), "ok");
  EXPECT_EQ(Do("get Gadget.list"), "[3,1,2]");
  // A reference reads as the full path of its object, and as null once cleared.
  EXPECT_EQ(Do("get Gadget.target"), "\"Room/Box\"");
  EXPECT_EQ(Do("set Gadget.target null"), "ok");
  EXPECT_EQ(Do("get Gadget.target"), "null");
  EXPECT_EQ(Do("get Room/Box:Transform.position"), "[1.0,2.0,3.0]");
  EXPECT_EQ(Do("set Room/Box:Transform.localScale [2,2,2]"), "ok");
  EXPECT_EQ(Do("get Room/Box:SceneObject.tag"), "\"Action\"");
  // A class name that names no object stands for its instance's object.
  EXPECT_EQ(Do("get Gadget:Transform.position"), "[0.0,0.0,0.0]");
}

// One refused line and a piece of the reason its reply must contain. Matching a piece leaves the
// rest of the wording free to change.
struct BadLine {
  const char* line;
  const char* reasonPart;
};

// Takes the scene from DriverCommands and only the parameter from WithParamInterface, which avoids
// a second ::testing::Test base.
class DriverErrors : public DriverCommands, public ::testing::WithParamInterface<BadLine> {};

TEST_P(DriverErrors, EveryMistakeIsNamedAndChangesNothing) {
  const std::string reply = Err(GetParam().line);
  EXPECT_NE(reply.find(GetParam().reasonPart), std::string::npos) << reply;
  // Catches a command that reports an error after it has already acted, such as an Add that
  // changed the count before refusing its argument.
  EXPECT_EQ(Do("get Gadget.count"), "0");
  EXPECT_EQ(Do("scene"), "\"DriverTestScene\"");
}

// Several lines sit just past a limit: fps 0 and 1001 around 1 to 1000, and 2147483648, one more
// than the largest 32-bit integer. 1e999 is too large for a double, whereas 1e300 fits one and is
// refused for its size. Box is refused because two objects bear that name.
INSTANTIATE_TEST_SUITE_P(
    Lines, DriverErrors,
    ::testing::Values(
        BadLine{"jump", "unknown command"}, BadLine{"step", "step needs"}, BadLine{"step -1", "step needs"},
        BadLine{"step abc", "step needs"}, BadLine{"step 1e999", "step needs"}, BadLine{"frames 1.5", "whole number"},
        BadLine{"fps 0", "1 to 1000"}, BadLine{"fps 1001", "1 to 1000"}, BadLine{"get Nothing.count", "unknown class"},
        BadLine{"get Gadget.nothing", "no field"}, BadLine{"get Gadget", "expected Class.member"},
        BadLine{"get Widget.size", "several Widget"}, BadLine{"get Transform.position", "needs an object"},
        BadLine{"get Box:Transform.position", "several objects"}, BadLine{"set Gadget.count \"many\"", "whole number"},
        BadLine{"set Gadget.count 1.5", "whole number"}, BadLine{"set Gadget.count 99999999999", "whole number"},
        BadLine{"set Gadget.count {oops", "not a JSON value"}, BadLine{"set Gadget.offset [1,2]", "3 numbers"},
        BadLine{"set Gadget.target \"Nowhere\"", "no object"}, BadLine{"call Gadget.Add", "takes a whole number"},
        BadLine{"call Gadget.Add \"x\"", "takes a whole number"},
        BadLine{"call Gadget.Add [1]", "JSON number or string"}, BadLine{"call Gadget.Fly", "no operation"},
        BadLine{"active Nowhere", "no object"}, BadLine{"with NoClass", "unknown class"},
        BadLine{"setpref K int 2147483648", "32-bit"}, BadLine{"setpref K int x", "whole number"},
        BadLine{"setpref K float nan", "not a number"}, BadLine{"setpref K bool 1", "int, float or string"},
        BadLine{"wallclock 1e300", "10000 years"}, BadLine{"wallclock nan", "wallclock needs"},
        BadLine{"setpref K", "setpref needs"}, BadLine{"press", "press needs"}, BadLine{"stick 2 0", "-1 to 1"},
        BadLine{"pointer 5", "pointer needs"}, BadLine{"text Room", "has no label"},
        BadLine{"screenshot a.png", "headless"}, BadLine{"aim Room/Box", "no player"}));

TEST_F(DriverCommands, OperationsRunWithAndWithoutTheirArgument) {
  EXPECT_EQ(Do("call Gadget.Bump"), "ok");
  EXPECT_EQ(Do("call Machine:Gadget.Add 4"), "ok");
  EXPECT_EQ(Do("call Gadget.Rename \"tv\""), "ok");
  // One from Bump and four from Add; both target forms reached the same component.
  EXPECT_EQ(Do("get Gadget.count"), "5");
  EXPECT_EQ(Do("get Gadget.title"), "\"tv\"");
}

TEST_F(DriverCommands, ObjectQueriesSeeTheTree) {
  EXPECT_EQ(Do("active Room/Hidden"), "false");
  EXPECT_EQ(Do("active Gadget.target"), "true");  // a field that refers to an object
  // No match gives an empty list and not an error, unlike commands that need one object, which
  // refuse an unknown name.
  EXPECT_EQ(Do("find Box"), "[\"Room/Box\",\"Room/Shelf/Box\"]");
  EXPECT_EQ(Do("find Nothing"), "[]");
  EXPECT_EQ(Do("with Widget"), "[\"Room\",\"Lamp\"]");
  // Keys come in alphabetical order, which makes an exact text comparison possible. Transform is
  // missing from the components although get can read it.
  EXPECT_EQ(Do("tree Room/Shelf"),
            "{\"active\":true,\"children\":[{\"active\":true,\"children\":[],\"components\":[],\"name\":\"Box\","
            "\"tag\":\"Untagged\"}],\"components\":[],\"name\":\"Shelf\",\"tag\":\"Untagged\"}");
  // Without an argument the root is the scene itself, and its children are the three root objects
  // Room, Machine and Lamp.
  const Value all = Value::parse(Do("tree"));
  EXPECT_EQ(all["name"], "DriverTestScene");
  EXPECT_EQ(all["children"].size(), 3u);
}

TEST_F(DriverCommands, PrefsKeepTheirTypes) {
  // A key never stored reads as null, not as an error.
  EXPECT_EQ(Do("pref BankBalance"), "null");
  EXPECT_EQ(Do("setpref BankBalance float 137.5"), "ok");
  EXPECT_EQ(Do("setpref Lang int 1"), "ok");
  EXPECT_EQ(Do("setpref 2WatchRegister string Login"), "ok");
  // Quotes around a string are taken off before storing; the word Login above needs none.
  EXPECT_EQ(Do("setpref Title string \"two words\""), "ok");
  EXPECT_EQ(Do("pref BankBalance"), "137.5");
  EXPECT_EQ(Do("pref Lang"), "1");
  EXPECT_EQ(Do("pref 2WatchRegister"), "\"Login\"");
  EXPECT_EQ(Do("prefs"), "{\"2WatchRegister\":\"Login\",\"BankBalance\":137.5,\"Lang\":1,\"Title\":\"two words\"}");
}

// A string is the rest of the line as it stands, blanks at either end included; a number may
// have blanks around it.
TEST_F(DriverCommands, AStringPrefKeepsItsBlanks) {
  // Three blanks follow the type: the first separates, the other two belong to the value.
  EXPECT_EQ(Do("setpref Name string   two  words  "), "ok");
  EXPECT_EQ(Do("pref Name"), "\"  two  words  \"");
  EXPECT_EQ(Do("setpref Tab string \tx\t"), "ok");
  EXPECT_EQ(Do("pref Tab"), "\"\\tx\\t\"") << "only the one blank after the type separates";
  EXPECT_EQ(Do("setpref Lang int 1  "), "ok");
  EXPECT_EQ(Do("pref Lang"), "1");
  EXPECT_EQ(Do("setpref Name string x\r\n"), "ok");
  EXPECT_EQ(Do("pref Name"), "\"x\"") << "the line's end is no part of it";
}

TEST_F(DriverCommands, LogHandsOverEachLineOnce) {
  // Empties the log of whatever start-up wrote, or those lines would come back along with the two
  // below.
  Do("log");
  Log("Saved");
  Log("No save");
  EXPECT_EQ(Do("log"), "[\"Saved\",\"No save\"]");
  EXPECT_EQ(Do("log"), "[]");
}

TEST_F(DriverCommands, RestartKeepsTheStoreAndStartsFromTheLaunchScene) {
  Do("setpref Lang int 1");
  Do("step 1");
  EXPECT_EQ(Do("restart"), "ok");
  // A restart goes to the launch scene, not back to the one the fixture loaded.
  EXPECT_EQ(Do("scene"), "\"Launch\"");
  EXPECT_EQ(Do("pref Lang"), "1");
  EXPECT_TRUE(std::filesystem::exists(dir() / "prefs.sqlite"));
}

TEST_F(DriverCommands, QuitEndsTheSessionAndSoDoesTheGameQuittingItself) {
  EXPECT_EQ(Do("call Gadget.Stop"), "ok");
  EXPECT_TRUE(driver().finished());
  // Once the session has finished, even a command that is otherwise valid gets an error.
  Err("scene");
}

// Every command of the engine, the devices and the game is in the one table, with its line.
TEST_F(DriverCommands, HelpListsEveryCommandWithItsDescriptionOnOneLine) {
  const std::string reply = Do("help");
  // Checked on the raw reply, since a JSON parser accepts line breaks between tokens and would
  // hide them.
  EXPECT_EQ(reply.find('\n'), std::string::npos);
  const Value help = Value::parse(reply);
  ASSERT_TRUE(help.is_object()) << reply;
  for (const char* name :
       {"step",    "frames", "fps",  "scene",      "timescale", "wallclock", "press",   "release", "stick",  "drag",
        "pointer", "click",  "down", "up",         "enter",     "exit",      "type",    "slide",   "aim",    "use",
        "text",    "active", "get",  "set",        "call",      "pref",      "setpref", "prefs",   "alerts", "find",
        "with",    "tree",   "log",  "screenshot", "restart",   "quit",      "help"}) {
    // Has to stop the test on a missing name: help is const, and indexing a const JSON object with
    // an absent key is not allowed.
    ASSERT_TRUE(help.contains(name)) << name;
    EXPECT_TRUE(help[name].is_string() && !help[name].get<std::string>().empty()) << name;
  }
}

TEST_F(DriverCommands, ANameIsAddedOnceAndTheFirstCommandStays) {
  EXPECT_THROW(Driver::AddCommand(
                   "step", [](Driver&, std::string_view) { return std::string("stepped"); }, "again"),
               std::logic_error);
  // The reply would be "stepped" if the refused command had replaced the first one.
  EXPECT_EQ(Do("step 0.5"), "ok");
}

}  // namespace
}  // namespace fl::test
