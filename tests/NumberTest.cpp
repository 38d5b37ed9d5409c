// Numbers as the game shows them: the shortest decimal form.
#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "screens/ui/Screen.h"

namespace fs {
namespace {

TEST(Numbers, ShortestDecimalForm) {
  const std::pair<double, const char*> cases[] = {{25, "25"},   {0.5, "0.5"},   {21.5, "21.5"},
                                                  {0.1, "0.1"}, {24.7, "24.7"}, {0, "0"},
                                                  {-0.0, "0"},  {-1.5, "-1.5"}, {250000, "250000"}};
  for (const auto& [v, text] : cases) EXPECT_EQ(num(v), text) << v;
}

TEST(Numbers, ANumberThatIsNoNumberShowsZero) {
  // A damaged stored real must not put "nan" or "inf" on a screen.
  for (double v :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(num(v), "0") << v;
  }
}

}  // namespace
}  // namespace fs
