#pragma once
// Which competition the season is in, and the standings its point counters
// hold. No display: the hub's boards and the Ranking List show what these say.
#include <span>
#include <string>

#include "shell/Career.h"

namespace fs::league {

enum class Competition {
  None,       // no league competition: after the group, or at a stage the game does not know
  Qualifier,  // the ten-team qualifier: stage 0
  Group,      // the sixteen-team championship group: stage 1
};

// The competition being played: the qualifier in stage 0 and the group in
// stage 1, both up to week 37; none afterwards or once the group has ended.
Competition playing(const Career& c);

// The competition whose points the counters hold: the qualifier in stage 0,
// the group from stage 1 on (its final points stay until they are cleared in
// week 38).
Competition counted(const Career& c);

// The teams of a competition in table order and their point counters.
struct Standings {
  std::span<const std::string> tags;
  std::span<const double> points;
};
Standings standings(const Career& c, Competition which);

}  // namespace fs::league
