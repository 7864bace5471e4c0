/*
 * Runs the same numbers and texts through the detail functions and through the standard
 * <charconv>, and takes the library's answer as the right one. Writing is compared as finished
 * strings; reading is compared by error code, by the place where parsing stopped and by value.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/float_chars.h"
#include "platform/core/random.h"

namespace fl {
namespace {

// The stand-ins the web build uses must write and read exactly what <charconv> does here, or a
// number would show, save or reply differently in the page.

std::string Std(float value, bool fixed) {
  // Large enough for fixed notation at both ends of the float range: the largest value has 39
  // digits, and 1e-45 needs a long run of zeros.
  char buffer[128];
  const auto r = fixed ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                       : std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating NUL, so the end has to come from r.ptr.
  return std::string(buffer, r.ptr);
}

std::string Printf(float value, bool fixed) {
  char buffer[128];
  const auto r = fixed ? detail::PrintfFixedToChars(buffer, buffer + sizeof buffer, value)
                       : detail::PrintfToChars(buffer, buffer + sizeof buffer, value);
  EXPECT_EQ(r.ec, std::errc());
  return std::string(buffer, r.ptr);
}

TEST(FloatCharsTest, WritesWhatCharconvWrites) {
  // Includes both zeros, the largest finite float, the smallest subnormal and normal ones, and
  // 16777216, which is 2^24, after which floats skip whole numbers.
  const float values[] = {0.0f,      -0.0f,           1.0f,        -1.5f,       0.1f,    2.675f,
                          100000.0f, 1e10f,           1e-5f,       0.0001f,     1234.5f, 3.4028235e38f,
                          1e-45f,    1.17549435e-38f, 16777216.0f, 0.33333334f, 9.99f,   123456789.0f};
  for (const float v : values) {
    for (const bool fixed : {false, true}) {
      EXPECT_EQ(Printf(v, fixed), Std(v, fixed)) << v << (fixed ? " fixed" : " shortest");
    }
  }
  Random random(3);
  for (int i = 0; i < 3000; ++i) {
    // Scaling by a power of two spreads the values over many magnitudes, up to 2^30, where a plain
    // random range would seldom give tiny ones.
    const float v = std::ldexp(random.Range(-1.0f, 1.0f), random.Range(-30, 30));
    ASSERT_EQ(Printf(v, false), Std(v, false)) << v;
    ASSERT_EQ(Printf(v, true), Std(v, true)) << v;
  }
}

TEST(FloatCharsTest, ReadsWhatCharconvReads) {
  // Whole texts, texts with something after the number, and texts from_chars refuses.
  const char* texts[] = {"0",     "-0",   "1.5",    "-2.25", ".5",   "5.",  "1e3",         "1E-3",
                         "12abc", "0x10", "-0x1p3", "inf",   "-inf", "nan", "1e400",       "1e-400",
                         " 1",    "+1",   "",       "-",     "e5",   "abc", "3.4028235e38"};
  for (const char* text : texts) {
    const std::string s = text;
    double expected = 42, got = 42;
    const auto a = std::from_chars(s.data(), s.data() + s.size(), expected);
    const auto b = detail::PrintfFromChars(s.data(), s.data() + s.size(), got);
    EXPECT_EQ(b.ec, a.ec) << '"' << s << '"';
    // Offsets show how much was consumed: "12abc" stops at 2, "0x10" at 1 after the zero, and a
    // refused text such as "+1" stays at 0.
    EXPECT_EQ(b.ptr - s.data(), a.ptr - s.data()) << '"' << s << '"';
    // NaN is unequal even to itself, so for it the error code and the offset have to do.
    if (a.ec == std::errc() && !std::isnan(expected)) {
      EXPECT_EQ(got, expected) << '"' << s << '"';
    }
    // Floats are read separately because their range is narrower, and because reading a double
    // first and narrowing it could round twice.
    float expectedFloat = 42, gotFloat = 42;
    const auto c = std::from_chars(s.data(), s.data() + s.size(), expectedFloat);
    const auto d = detail::PrintfFromChars(s.data(), s.data() + s.size(), gotFloat);
    EXPECT_EQ(d.ec, c.ec) << '"' << s << "\" as a float";
    if (c.ec == std::errc() && !std::isnan(expectedFloat)) {
      EXPECT_EQ(gotFloat, expectedFloat) << '"' << s << '"';
    }
  }
}

}  // namespace
}  // namespace fl
