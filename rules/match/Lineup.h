#pragma once
// Whether the stored tactical layout seats five players of the squad: the
// match seats on position k the squad player whose name is layout entry k-1,
// and a position whose entry names nobody of the squad takes the field as an
// empty card. The hub asks before such a match. Rules only: no display.
#include <string>
#include <vector>

#include "rules/career/Career.h"

namespace fs::match {

// Why a lineup position seats no player of the squad.
enum class SeatGap {
  Empty,  // the layout holds no entry for the position
  Left,   // the entry names a player who is not in the squad (he was sold)
  Twice,  // the entry names a player an earlier position already seats
};

struct LineupGap {
  int position = 0;  // 1 to 5
  SeatGap why = SeatGap::Empty;
  std::string name;  // the name the entry holds; empty for an empty position
  int seatedAt = 0;  // for Twice: the earlier position that seats him
};

// The positions 1 to 5 that do not seat a player of the squad of their own,
// in position order; empty when the layout fields five different players of
// the squad.
std::vector<LineupGap> lineupGaps(const Career& c);

}  // namespace fs::match
