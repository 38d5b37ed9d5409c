#include "rules/match/Lineup.h"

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
    for (std::size_t earlier = 0; earlier < entry; ++earlier) {
      if (c.zrArr[earlier] == name) {
        gaps.push_back({position, SeatGap::Twice, name, static_cast<int>(earlier) + 1});
        break;
      }
    }
  }
  return gaps;
}

}  // namespace fs::match
