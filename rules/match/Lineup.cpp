/*
 * Checks the stored layout against the squad and searches for the strongest seating of five
 * players. lineupGaps compares names position by position and reports at most one gap for each.
 * bestLineup tries every order of the squad, rating each seat through positionValue, and
 * BestLineup::names turns the winning slots back into a layout.
 */
#include "rules/match/Lineup.h"

#include <algorithm>
#include <numeric>

#include "rules/match/MatchSetup.h"

namespace fs::match {

std::vector<LineupGap> lineupGaps(const Career& c) {
  std::vector<LineupGap> gaps;
  for (int position = 1; position <= kLineup; ++position) {
    const auto entry = static_cast<std::size_t>(position - 1);
    if (entry >= c.zrArr.size()) {
      gaps.push_back({position, SeatGap::Empty, {}, 0});
      continue;
    }
    const std::string& name = c.zrArr[entry];
    bool inSquad = false;
    for (const Player& p : c.heroArr) inSquad = inSquad || p.namea == name;
    if (!inSquad) {
      gaps.push_back({position, SeatGap::Left, name, 0});
      continue;
    }
    // The search stops at the first match, so a name on positions 1, 3 and 4 gives two gaps, both
    // with seatedAt 1.
    for (std::size_t earlier = 0; earlier < entry; ++earlier) {
      if (c.zrArr[earlier] == name) {
        gaps.push_back({position, SeatGap::Twice, name, static_cast<int>(earlier) + 1});
        break;
      }
    }
  }
  return gaps;
}

std::int32_t positionValue(const Player& p, int position) {
  // Position 1 reads attr(6) and position 5 attr(10); a position outside 1 to 5 counts as 0.
  const std::int32_t* skill = position >= 1 && position <= kLineup ? p.attr(5 + position) : nullptr;
  return skill != nullptr ? *skill : 0;
}

std::vector<std::string> BestLineup::names(const std::vector<Player>& squad) const {
  std::vector<std::string> out;
  for (int s : slot) {
    // Slots outside the squad, such as the default 0, are skipped, so the list can be shorter than
    // five.
    if (s >= 1 && s <= static_cast<int>(squad.size())) out.push_back(squad[s - 1].namea);
  }
  return out;
}

std::optional<BestLineup> bestLineup(const std::vector<Player>& squad) {
  if (squad.size() != static_cast<std::size_t>(kLineup)) return std::nullopt;
  // order[p-1] is the squad index on position p; next_permutation walks the
  // 120 ways in the tie order, and only a strictly higher total replaces the
  // best so far.
  std::array<int, kLineup> order{};
  // next_permutation reports the end when it wraps round to ascending order, so any other start
  // would skip ways.
  std::iota(order.begin(), order.end(), 0);
  std::optional<BestLineup> best;
  do {
    BestLineup way;
    for (int p = 1; p <= kLineup; ++p) {
      const int index = order[static_cast<std::size_t>(p - 1)];
      const auto at = static_cast<std::size_t>(p - 1);
      way.slot[at] = index + 1;
      way.value[at] = positionValue(squad[static_cast<std::size_t>(index)], p);
      way.total += way.value[at];
    }
    if (!best || way.total > best->total) best = way;
  } while (std::next_permutation(order.begin(), order.end()));
  return best;
}

}  // namespace fs::match
