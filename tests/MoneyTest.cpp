// Money in whole tenths: the cut of one amount, sums and differences, a prize
// or the win bonus of whole units, and amounts a damaged store may hold.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "rules/career/Money.h"
#include "rules/career/Numbers.h"

namespace fs {
namespace {

TEST(Money, CutsEachAmountToWholeTenths) {
  struct Case {
    double amount;
    std::int64_t tenths;
  };
  const Case cases[] = {{25, 250}, {24, 240}, {4.9, 49},   {0.1, 1},  {2.3, 23},  {0.3, 3},
                        {3.5, 35}, {0, 0},    {21.5, 215}, {0.05, 0}, {-0.5, -5}, {-2.3, -23}};
  for (const auto& c : cases) EXPECT_EQ(money::tenths(c.amount), c.tenths) << c.amount;
  EXPECT_DOUBLE_EQ(money::cut(25.37), 25.3);
  // Fee 24 and wage 4.9 leave 1 and 0.1.
  EXPECT_EQ(num(money::minus(25, 24)), "1");
  EXPECT_EQ(num(money::minus(5, 4.9)), "0.1");
}

TEST(Money, SumsAndDifferencesComeOutInTenths) {
  struct Case {
    double a, b, sum, difference;
  };
  const Case cases[] = {
      {25, 3, 28, 22},      {5, 0.8, 5.8, 4.2},
      {4.2, 0.8, 5, 3.4},  // the wage budget comes back whole
      {2.3, 0.1, 2.4, 2.2}, {0.3, 0.3, 0.6, 0},
      {1.25, 0, 1.2, 1.2},  // a second decimal is cut
      {0, 0.5, 0.5, -0.5},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.a) + " and " + std::to_string(k.b));
    EXPECT_DOUBLE_EQ(money::plus(k.a, k.b), k.sum);
    EXPECT_DOUBLE_EQ(money::minus(k.a, k.b), k.difference);
  }
  // Amounts that are no number or far beyond any price stay countable.
  EXPECT_EQ(money::tenths(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(money::tenths(std::numeric_limits<double>::infinity()), money::kMostTenths);
  EXPECT_EQ(money::tenths(-1e300), -money::kMostTenths);
  EXPECT_TRUE(std::isfinite(money::plus(1e300, 1e300)));
  EXPECT_DOUBLE_EQ(money::plus(std::nan(""), 3), 3);
}

// A prize or the win bonus adds whole units to the amount cut to one decimal;
// an amount beyond the bound keeps its value and takes the units as they are.
TEST(Money, WholeUnitsAddToTheCutAmount) {
  const struct {
    double amount;
    int units;
    double after;
  } cases[] = {{25, 10, 35},        {2.3, 30, 32.3},    {25.37, 10, 35.3},  {25.37, 1, 26.3},
               {-1.5, 2, 0.5},      {0.05, 1, 1},       {1e300, 10, 1e300}, {INFINITY, 5, INFINITY},
               {-1e300, 1, -1e300}, {1e15, 1, 1e15 + 1}};
  for (const auto& k : cases) {
    EXPECT_DOUBLE_EQ(money::plusUnits(k.amount, k.units), k.after) << k.amount;
  }
  EXPECT_TRUE(std::isnan(money::plusUnits(std::nan(""), 1)));
}

}  // namespace
}  // namespace fs
