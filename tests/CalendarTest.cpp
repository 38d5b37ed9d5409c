// The week table of the season: every week of 1 to 52 for every group rank
// and both values of the run-ended flag, against the season plan written out
// week by week.
#include <gtest/gtest.h>

#include <set>

#include "season/Calendar.h"

namespace fs {
namespace {

// The season plan: the qualifier's even weeks 2 to 18, the group's weeks 22
// to 36, and the playoffs from the first playoff week of the rank to week 50.
std::set<int> matchWeeks(int groupRank, int runEnded) {
  std::set<int> weeks{2, 4, 6, 8, 10, 12, 14, 16, 18};
  for (int w = 22; w <= 36; ++w) weeks.insert(w);
  static const int firstByRank[] = {0, 47, 47, 46, 46, 45, 45, 44, 44, 44, 44};
  const int first = groupRank >= 0 && groupRank <= 10 ? firstByRank[groupRank] : 0;
  if (first != 0 && runEnded == 0) {
    for (int w = first; w <= 50; ++w) weeks.insert(w);
  }
  return weeks;
}

TEST(Calendar, EveryWeekOfTheSeasonForEveryGroupRankAndRunState) {
  for (int rank = -1; rank <= 11; ++rank) {
    for (int ended : {0, 1}) {
      const auto expected = matchWeeks(rank, ended);
      for (int week = 1; week <= 52; ++week) {
        EXPECT_EQ(isMatchWeek(week, rank, ended), expected.contains(week))
            << "week " << week << " rank " << rank << " ended " << ended;
      }
    }
  }
}

TEST(Calendar, FirstPlayoffWeekByGroupRank) {
  const struct {
    int rank, first;
  } cases[] = {{0, 0},  {1, 47}, {2, 47}, {3, 46},  {4, 46}, {5, 45}, {6, 45},
               {7, 44}, {8, 44}, {9, 44}, {10, 44}, {11, 0}, {-3, 0}};
  for (const auto& c : cases) EXPECT_EQ(firstPlayoffWeek(c.rank), c.first) << "rank " << c.rank;
}

TEST(Calendar, WeeksOutsideTheSeasonAreTrainingWeeks) {
  // A week counter read from a damaged save must not give a match.
  for (int week : {-5, 0, 53, 99, 1 << 30}) {
    EXPECT_FALSE(isMatchWeek(week, 7, 0)) << week;
  }
}

}  // namespace
}  // namespace fs
