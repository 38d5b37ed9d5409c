/*
 * Turns a career's stage and week into a competition, and a competition into views of its teams
 * and points.
 */
#include "season/League.h"

namespace fs::league {

namespace {
constexpr int kLastLeagueWeek = 37;  // from week 38 the counters stay at zero
}

Competition playing(const Career& c) {
  if (c.dqz > kLastLeagueWeek) return Competition::None;
  if (c.sj == 0) return Competition::Qualifier;
  if (c.sj == 1) return Competition::Group;
  return Competition::None;
}

// Ignores the week and accepts stages 2 and 3, unlike playing().
Competition counted(const Career& c) {
  if (c.sj == 0) return Competition::Qualifier;
  if (c.sj >= 1 && c.sj <= 3) return Competition::Group;
  return Competition::None;
}

// Both competitions share one set of counters, cut here to the table's length. The spans point
// into the career and must not outlive it.
Standings standings(const Career& c, Competition which) {
  switch (which) {
    case Competition::Qualifier:
      return {c.lsJBa, std::span<const double>(c.zdjf.data(), c.lsJBa.size())};
    case Competition::Group:
      return {c.lsJBb, std::span<const double>(c.zdjf.data(), c.lsJBb.size())};
    case Competition::None:
      break;
  }
  return {};
}

}  // namespace fs::league
