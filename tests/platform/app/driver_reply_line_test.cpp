// Every line sent to the driver gets exactly one reply line, whatever bytes it holds: quoted
// values with line breaks, NULs or bytes that are not UTF-8 come back escaped.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "support/driver_fixture.h"

namespace fl::test {
namespace {

// True when the reply is one line of well-formed UTF-8 with no control bytes.
::testing::AssertionResult IsOneCleanLine(const std::string& reply) {
  for (size_t i = 0; i < reply.size();) {
    const auto c = static_cast<unsigned char>(reply[i]);
    if (c < 0x20 || c == 0x7F) return ::testing::AssertionFailure() << "control byte " << int(c) << " at " << i;
    size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    if (length == 0 || i + length > reply.size()) return ::testing::AssertionFailure() << "bad UTF-8 at " << i;
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(reply[i + k]) & 0xC0) != 0x80) {
        return ::testing::AssertionFailure() << "bad UTF-8 at " << i;
      }
    }
    i += length;
  }
  return ::testing::AssertionSuccess();
}

struct QuotedLine {
  std::string line;
  std::string replyPart;  // the escaped quote the reply carries
};

class DriverReplyLine : public DriverTest {};

TEST_F(DriverReplyLine, AQuotedValueIsEscapedOntoOneLine) {
  const std::vector<QuotedLine> cases = {
      {"text Prompt\nSecond", "Prompt\\nSecond"},
      {"text a\rb", "a\\rb"},
      {std::string("text a\0b", 8), "a\\0b"},
      {"text bad\xFF\xC0utf8", "bad\\xFF\\xC0utf8"},
      {"text a\x1b[2Jb", "a\\x1B[2Jb"},
      {"text half\xE2\x82", "half\\xE2\\x82"},
      {"jump\rnow", "jump\\rnow"},
      {"text \xD0\x9A\xD0\xBE\xD1\x82", "\xD0\x9A\xD0\xBE\xD1\x82"},  // well-formed Cyrillic stays as it is
  };
  for (const auto& c : cases) {
    const std::string reply = Err(c.line);
    EXPECT_TRUE(IsOneCleanLine(reply)) << reply;
    EXPECT_NE(reply.find(c.replyPart), std::string::npos) << reply;
  }
}

// A JSON reply stays JSON whatever its strings hold: a DEL byte comes back as JSON's own escape,
// and the value reads back exactly as stored.
TEST_F(DriverReplyLine, JsonRepliesWithControlBytesInTheirStringsStayJson) {
  const std::string del =
      "a\x7f"
      "b";
  ASSERT_EQ(Do("setpref Odd string " + del), "ok");
  ASSERT_EQ(Do("setpref Odd\x7fKey int 3"), "ok");
  const struct {
    std::string line;
    std::function<bool(const Value&)> holds;
  } cases[] = {
      {"pref Odd", [&](const Value& v) { return v == del; }},
      {"prefs", [&](const Value& v) { return v.at("Odd") == del && v.at("Odd\x7fKey") == 3; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string reply = Do(c.line);
    EXPECT_TRUE(IsOneCleanLine(reply)) << reply;
    const Value parsed = Value::parse(reply, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << reply;
    EXPECT_TRUE(c.holds(parsed)) << reply;
  }
}

// The title's settings steppers take any whole number a binding or the driver hands them and
// stay on a choice they have, without overflow on the way.
TEST_F(DriverReplyLine, SteppersTakeTheLargestStepsInRange) {
  const struct {
    const char* op;
    const char* field;
    int lowest, highest;
  } steppers[] = {{"SelectResolution", "resolutionIndex", 0, 4},
                  {"SelectQuality", "qualityIndex", 0, 2},
                  {"SelectLanguage", "languageIndex", 0, 1}};
  for (const auto& s : steppers) {
    for (const char* step : {"2147483647", "-2147483648", "2147483647"}) {
      SCOPED_TRACE(std::string(s.op) + " " + step);
      ASSERT_EQ(Do(std::string("call Settings.") + s.op + " " + step), "ok");
      const int at = Value::parse(Do(std::string("get Settings.") + s.field)).get<int>();
      EXPECT_GE(at, s.lowest);
      EXPECT_LE(at, s.highest);
    }
  }
}

// Commands that run the clock for long or end the session are left out of the random pool; the
// rest get random and hostile arguments.
TEST_F(DriverReplyLine, RandomAndHostileLinesEachGetOneCleanLine) {
  const std::vector<std::string> commands = {"text",  "active",    "get",     "set",     "call",  "pref",
                                             "find",  "with",      "tree",    "log",     "scene", "help",
                                             "press", "release",   "stick",   "pointer", "click", "type",
                                             "slide", "timescale", "nothing", "setpref", "aim",   "use"};
  const std::vector<std::string> pieces = {"\n",
                                           "\r",
                                           std::string(1, '\0'),
                                           "\xFF",
                                           "\xC0\x80",
                                           "\xED\xA0\x80",
                                           "\xF4\x90\x80\x80",
                                           "\xE2\x82",
                                           "\"",
                                           "\\",
                                           "{",
                                           "[1,",
                                           ":",
                                           ".",
                                           "LaunchControl",
                                           "Transform.position",
                                           "Canvas/",
                                           "\xD0\x96",
                                           " ",
                                           "\t",
                                           "\x1b",
                                           "\x7f",
                                           "1e999",
                                           "-0",
                                           "null"};
  std::mt19937 random(20261224);
  for (int i = 0; i < 3000; ++i) {
    std::string line = commands[random() % commands.size()] + " ";
    const int count = static_cast<int>(random() % 6);
    for (int k = 0; k < count; ++k) {
      if (random() % 3 == 0) {
        line += static_cast<char>(random() % 256);
      } else {
        line += pieces[random() % pieces.size()];
      }
    }
    const auto reply = driver().Execute(line);
    if (reply) {
      EXPECT_TRUE(IsOneCleanLine(*reply)) << "line " << i << " -> " << *reply;
    }
    ASSERT_FALSE(driver().finished()) << "line " << i;
  }
  EXPECT_EQ(Do("scene"), "\"Launch\"");
}

}  // namespace
}  // namespace fl::test
