// The one random source: whole numbers from 1 to n, queued draws, the range of a draw.
#include <gtest/gtest.h>

#include <utility>

#include "rules/career/Random.h"

namespace fs {
namespace {

TEST(RandomSource, WholeNumbersStayWithinOneToN) {
  Random r(1);
  const std::pair<double, int> cases[] = {{0.0, 1},    {0.01, 1}, {0.1, 1},
                                          {0.1001, 2}, {0.5, 5},  {0.99, 10}};
  for (const auto& [u, k] : cases) {
    r.queue(u);
    EXPECT_EQ(r.wholeNumber(10), k) << u;
  }
  r.queue(0.99999);
  EXPECT_EQ(r.wholeNumber(1), 1);
  EXPECT_EQ(r.wholeNumber(0), 1);  // no range to draw from still gives 1
  r.queue(0.3);
  r.queue(0.7);
  EXPECT_DOUBLE_EQ(r.next(), 0.3);  // queued draws come first, in order
  EXPECT_DOUBLE_EQ(r.next(), 0.7);
  EXPECT_EQ(r.queued(), 0u);
  for (int i = 0; i < 1000; ++i) {
    const double u = r.next();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
}

TEST(RandomSource, QueuedDrawsAreKeptWithinZeroToOne) {
  // A queued 1 would give n + 1 from a whole number of 1 to n.
  Random r(1);
  const double cases[] = {1.0, 1.5, -0.25};
  for (double u : cases) {
    r.queue(u);
    const double drawn = r.next();
    EXPECT_GE(drawn, 0.0) << u;
    EXPECT_LT(drawn, 1.0) << u;
  }
  r.queue(1.0);
  EXPECT_EQ(r.wholeNumber(10), 10);
}

}  // namespace
}  // namespace fs
