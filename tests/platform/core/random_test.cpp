/*
 * Checks the seeded generator: integer draws include the low end but not the high one, float draws
 * stay within both ends, and equal seeds repeat the same run.
 */
#include <gtest/gtest.h>

#include "platform/core/random.h"

namespace fl {
namespace {

TEST(RandomTest, IntegerDrawsIncludeTheLowEndAndExcludeTheHighEnd) {
  Random r(7);
  bool sawLow = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = r.Range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
    sawLow |= v == 3;
  }
  EXPECT_TRUE(sawLow);
  // An empty or reversed range gives its first argument: both (5, 5) and (5, 2) yield 5.
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
  EXPECT_EQ(r.Range(INT32_MIN, INT32_MIN + 1), INT32_MIN);
}

TEST(RandomTest, FloatDrawsStayWithinBothEnds) {
  Random r(9);
  for (int i = 0; i < 2000; ++i) {
    const float v = r.Range(0.9f, 1.1f);
    ASSERT_GE(v, 0.9f);
    ASSERT_LE(v, 1.1f);
  }
}

TEST(RandomTest, TheSameSeedGivesTheSameRun) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 50; ++i) {
    const int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    differs |= x != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace fl
