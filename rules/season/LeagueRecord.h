#pragma once
// Played, won and lost of every team in the league being played, as the
// standings show them beside the points. No display.
//
// The career keeps them in `leagueRecord`: one record per team slot of the
// competition's team table, in table order ({"played", "won", "lost"}), ten
// while the Morvane cup qualifier is counted and sixteen for the championship
// group. They are counted from the week's results in the same flush as the
// week's points, start again at zero where the points do (the qualifier close
// starts the group's count, the season turnover the qualifier's), and are not
// touched after the group.
//
// A store that holds no count of the competition (a store from before the
// count was kept, or one of another shape) shows the record reckoned from the
// points: in these leagues every team plays once a week and a win is a
// point, so a team has played as many weeks as the league has played, won
// its points and lost the rest. The next week is counted on from there.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "rules/career/Career.h"
#include "rules/season/League.h"

namespace fs::league {

// One team's matches in the league.
struct TeamRecord {
  std::int32_t played = 0;
  std::int32_t won = 0;
  std::int32_t lost = 0;
  bool operator==(const TeamRecord&) const = default;
};

// How many weeks of a league have been played at this week counter: the
// qualifier's even weeks 2 to 18 and the group's weeks 22 to 36 before it.
std::int32_t weeksPlayed(Competition which, std::int32_t weekCounter);

// The count the career keeps for a competition, one entry per team slot;
// empty when it keeps none of that competition (absent, of the other
// competition, or with an entry that is not a record of whole numbers).
std::vector<TeamRecord> keptRecord(const Career& c, Competition which);

// What the standings show beside `points` (the counters shown, in table
// order): the kept count of the competition, else the record reckoned from
// those points at the career's week. One entry per point.
std::vector<TeamRecord> recordOf(const Career& c, Competition which,
                                 std::span<const double> points);
// The same into `out` (as many entries as `points`), for the boards that
// show it on every frame tick without an allocation.
void recordInto(const Career& c, Competition which, std::span<const double> points,
                std::span<TeamRecord> out);

// The played league week's results into the count: for slot k the left team
// won when slot result k is 1, else the right team. Called after the week's
// award, so a career that kept no count starts from the record reckoned from
// the points, this week included. Nothing for a week that is no league week,
// or when the career keeps no memory.
void countWeek(Career& c, std::int64_t week, const std::array<std::int32_t, 8>& results,
               Changes& changed);

// The count of a competition starts again: every team at zero.
void restartRecord(Career& c, Competition which, Changes& changed);

// A count as the career keeps it.
Records toRecords(const std::vector<TeamRecord>& teams);

}  // namespace fs::league
