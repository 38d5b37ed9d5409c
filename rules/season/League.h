#pragma once
// Which competition the season is in, the standings its point counters hold,
// and how a board orders them. No display: the hub's boards and the Ranking
// List show what these say.
//
// Every career plays both leagues: the Morvane cup qualifier in weeks 2 to 18
// and then, as the sixteenth team whatever the qualifier gave, the
// championship group in weeks 22 to 36. Stage 1 only says that the user won
// the qualifier (and its prize).
#include <span>
#include <string>

#include "rules/career/Career.h"

namespace fs::league {

enum class Competition {
  None,       // no league competition: after the group, or at a stage the game does not know
  Qualifier,  // the ten-team qualifier: weeks 1 to 18 in stage 0
  Group,      // the sixteen-team championship group: weeks 19 to 37 in stage 0 or 1
};

// The competition being played: the qualifier up to week 18 and the group in
// weeks 19 to 37 (stage 0 or 1); none afterwards or once the group has ended
// (stages 2 and 3).
Competition playing(const Career& c);

// The competition whose points the counters hold: the qualifier up to week
// 18 in stage 0; the group from week 19 in stage 0 and in stages 1 to 3 (its
// final points stay until they are cleared in week 38); none for a stage the
// game does not know.
Competition counted(const Career& c);

// After the group (from week 38, the week counter past kLastLeagueWeek) the
// point counters stay at zero: clears any counter that holds points (or no
// number) and notes the sixteen counters with the group rank. True when it
// cleared one; false, with nothing changed or noted, before week 38 or when
// every counter is zero already.
bool clearCountersAfterTheGroup(Career& c, Changes& changed);

// The teams of a competition in table order and their point counters.
struct Standings {
  std::span<const std::string> tags;
  std::span<const double> points;
};
Standings standings(const Career& c, Competition which);

// The places of a board: out[P-1] is the row (index into the team table) in
// place P. The rows are sorted by points ascending, as numbers, with a stable
// sort, and place 1 is the last row. So among equal points the row later in
// the table takes the better place: the user's row "My team", last in both
// tables, wins every tie. A counter that is not a number sorts lowest. out
// must hold points.size() entries.
void placeOrder(std::span<const double> points, std::span<int> out);

}  // namespace fs::league
