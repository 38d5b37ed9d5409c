#pragma once
// The season plan written out by hand, for the tests to hold the game's week
// table against: the league weeks every season has and the first playoff
// week of every group rank.
#include <set>

namespace fs::testing {

// The user's first playoff week by group rank 1 to 10; 0 for every other rank.
inline int plannedFirstPlayoffWeek(int groupRank) {
  static constexpr int kFirstByRank[] = {0, 47, 47, 46, 46, 45, 45, 44, 44, 44, 44};
  return groupRank >= 1 && groupRank <= 10 ? kFirstByRank[groupRank] : 0;
}

// The qualifier's even weeks 2 to 18 and the group's weeks 22 to 36.
inline std::set<int> plannedLeagueWeeks() {
  std::set<int> weeks;
  for (int w = 2; w <= 18; w += 2) weeks.insert(w);
  for (int w = 22; w <= 36; ++w) weeks.insert(w);
  return weeks;
}

// Every match week of a season: the league weeks, and the playoffs from the
// rank's first playoff week to week 50 while the run has not ended.
inline std::set<int> plannedMatchWeeks(int groupRank, int runEnded) {
  std::set<int> weeks = plannedLeagueWeeks();
  const int first = plannedFirstPlayoffWeek(groupRank);
  if (first != 0 && runEnded == 0) {
    for (int w = first; w <= 50; ++w) weeks.insert(w);
  }
  return weeks;
}

}  // namespace fs::testing
