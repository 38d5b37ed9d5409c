// The week table of the season: every week of 1 to 52 for every group rank
// and both values of the run-ended flag, against the season plan written out
// week by week.
#include <gtest/gtest.h>

#include "SeasonPlan.h"
#include "rules/season/Calendar.h"

namespace fs {
namespace {

using testing::plannedFirstPlayoffWeek;
using testing::plannedMatchWeeks;

TEST(Calendar, EveryWeekOfTheSeasonForEveryGroupRankAndRunState) {
  for (int rank = -1; rank <= 11; ++rank) {
    for (int ended : {0, 1}) {
      const auto expected = plannedMatchWeeks(rank, ended);
      for (int week = 1; week <= 52; ++week) {
        EXPECT_EQ(isMatchWeek(week, rank, ended), expected.contains(week))
            << "week " << week << " rank " << rank << " ended " << ended;
      }
    }
  }
}

TEST(Calendar, FirstPlayoffWeekByGroupRank) {
  for (int rank : {-3, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
    EXPECT_EQ(firstPlayoffWeek(rank), plannedFirstPlayoffWeek(rank)) << "rank " << rank;
  }
}

TEST(Calendar, WeeksOutsideTheSeasonAreTrainingWeeks) {
  // A week counter read from a damaged save must not give a match.
  for (int week : {-5, 0, 53, 99, 1 << 30}) {
    EXPECT_FALSE(isMatchWeek(week, 7, 0)) << week;
  }
}

}  // namespace
}  // namespace fs
