/*
 * Checks the money and number texts by feeding fixed floats to the formatters and comparing the
 * whole returned string, so a changed separator, sign or digit fails. FormatN, FormatPaid and
 * FormatMoney run from tables of cases through value-parameterised suites, while FormatShort and
 * FormatPlain are checked inline. The cases share no state and need no order.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ui/number_format.h"

namespace fl {
namespace {

struct Case {
  float value;
  int decimals;
  const char* text;
};

class NumberFormat : public ::testing::TestWithParam<Case> {};

TEST_P(NumberFormat, GroupsThousandsAndRoundsHalvesAway) {
  EXPECT_EQ(FormatN(GetParam().value, GetParam().decimals), GetParam().text);
}

// The halves are judged on the decimal as written, not on the float's exact value: 2.675f is
// stored slightly below 2.675 and 999.995f slightly below 999.995, yet they must give 2.68 and
// 1,000.00. The latter also shows that grouping follows rounding, since the carry creates the
// thousand. A negative that rounds to nothing loses its sign, and 3e9f lies beyond a signed 32-bit
// integer.
INSTANTIATE_TEST_SUITE_P(Labels, NumberFormat,
                         ::testing::Values(Case{10, 2, "10.00"}, Case{10000, 1, "10,000.0"}, Case{12.5f, 2, "12.50"},
                                           Case{1234567.0f, 0, "1,234,567"}, Case{999.995f, 2, "1,000.00"},
                                           Case{2.675f, 2, "2.68"}, Case{0.5f, 0, "1"}, Case{-0.5f, 0, "-1"},
                                           Case{-1234.5f, 2, "-1,234.50"}, Case{-0.001f, 2, "0.00"}, Case{0, 0, "0"},
                                           Case{100, 0, "100"}, Case{1000, 0, "1,000"}, Case{9.99f, 2, "9.99"},
                                           Case{3e9f, 0, "3,000,000,000"},
                                           Case{std::numeric_limits<float>::infinity(), 2, "Infinity"}));

// Shared by three suites; only the FormatN one passes on decimals, as FormatPaid and FormatMoney
// take just the value and language.
struct LanguageCase {
  float value;
  int decimals;
  int language;
  const char* text;
};

class NumberFormatByLanguage : public ::testing::TestWithParam<LanguageCase> {};

// Russian groups with a no-break space, so an amount never breaks across lines, and writes a
// decimal comma; a language the game has no texts for reads as English.
TEST_P(NumberFormatByLanguage, GroupsAndSeparatesAsTheLanguageWrites) {
  EXPECT_EQ(FormatN(GetParam().value, GetParam().decimals, GetParam().language), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Labels, NumberFormatByLanguage,
                         ::testing::Values(LanguageCase{1234567.5f, 2, 0, "1,234,567.50"},
                                           LanguageCase{1234567.5f, 2, 1, "1\u00A0234\u00A0567,50"},
                                           LanguageCase{10000, 1, 1, "10\u00A0000,0"}, LanguageCase{999, 0, 1, "999"},
                                           LanguageCase{-1234.5f, 2, 1, "-1\u00A0234,50"},
                                           LanguageCase{999.995f, 2, 1, "1\u00A0000,00"},
                                           LanguageCase{10, 2, 1, "10,00"}, LanguageCase{1234.5f, 2, 7, "1,234.50"}));

class PaidAmount : public ::testing::TestWithParam<LanguageCase> {};

// What a payout would bring is cut down to the cent, never rounded up to a sum not there.
TEST_P(PaidAmount, IsCutDownToTheCent) {
  EXPECT_EQ(FormatPaid(GetParam().value, GetParam().language), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Labels, PaidAmount,
                         ::testing::Values(LanguageCase{99.999f, 2, 0, "99.99 $"}, LanguageCase{99.6f, 2, 0, "99.60 $"},
                                           LanguageCase{137.5f, 2, 0, "137.50 $"}, LanguageCase{0, 2, 0, "0.00 $"},
                                           LanguageCase{1999.999f, 2, 1, "1\u00A0999,99 $"},
                                           LanguageCase{-0.001f, 2, 0, "0.00 $"}));

class MoneyAmount : public ::testing::TestWithParam<LanguageCase> {};

// Every sum of money: two decimals rounded, the sign before it, the dollar sign after a space.
TEST_P(MoneyAmount, IsWrittenWithTwoDecimalsAndTheSignAfterASpace) {
  EXPECT_EQ(FormatMoney(GetParam().value, GetParam().language), GetParam().text);
}

// 99.999f becomes 100,00 here, where the paid form above stops at 99.99.
INSTANTIATE_TEST_SUITE_P(Labels, MoneyAmount,
                         ::testing::Values(LanguageCase{0.25f, 2, 0, "0.25 $"}, LanguageCase{5, 2, 0, "5.00 $"},
                                           LanguageCase{2.675f, 2, 0, "2.68 $"}, LanguageCase{-5, 2, 0, "-5.00 $"},
                                           LanguageCase{1234.5f, 2, 1, "1\u00A0234,50 $"},
                                           LanguageCase{99.999f, 2, 1, "100,00 $"},
                                           LanguageCase{-0.001f, 2, 0, "0.00 $"}));

// No count of decimals is passed, so 100 gets no trailing zeros and 1234.25 keeps both its digits,
// while grouping and the decimal mark still follow the language.
TEST(ShortFormat, IsThePlainFormInTheLanguagesWay) {
  EXPECT_EQ(FormatShort(2.5f, 0), "2.5");
  EXPECT_EQ(FormatShort(2.5f, 1), "2,5");
  EXPECT_EQ(FormatShort(100, 1), "100");
  EXPECT_EQ(FormatShort(1234.25f, 1), "1\u00A0234,25");
  EXPECT_EQ(FormatShort(-0.5f, 0), "-0.5");
}

TEST(PlainFormat, IsTheShortestTextThatReadsBackTheSameFloat) {
  EXPECT_EQ(FormatPlain(163.5f), "163.5");
  EXPECT_EQ(FormatPlain(0.25f), "0.25");
  EXPECT_EQ(FormatPlain(10), "10");
  EXPECT_EQ(FormatPlain(0.1f), "0.1");
  EXPECT_EQ(FormatPlain(1e10f), "10000000000");
  EXPECT_EQ(FormatPlain(-0.0f), "0");
  // Exact equality is meant: the text must lead back to the very same float. std::stof stops at
  // the first character it can't use, so a grouped "12,345.678" would read as 12 and fail.
  for (float v : {0.4165f, 137.5f, 1.0f / 3.0f, 12345.678f}) {
    EXPECT_EQ(std::stof(FormatPlain(v)), v);
  }
}

}  // namespace
}  // namespace fl
