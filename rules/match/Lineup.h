#pragma once
// Whether the stored tactical layout seats five players of the squad: the
// match seats on position k the squad player whose name is layout entry k-1,
// and a position whose entry names nobody of the squad takes the field as an
// empty card. The hub asks before such a match. And the best lineup the
// tactical layout offers. Rules only: no display.
#include <array>
#include <cstdint>
#include <optional>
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

// A player's value on a lineup position 1 to 5: his skill on that position
// (`wz1`..`wz5`), the rating the layout's cards and the match read.
std::int32_t positionValue(const Player& p, int position);

// The best lineup of a squad of five: each player on the position where the
// five position values add up highest.
struct BestLineup {
  std::array<int, 5> slot{};            // slot[p-1]: the squad slot (1 to 5) on position p
  std::array<std::int32_t, 5> value{};  // value[p-1]: that player's value on position p
  std::int64_t total = 0;               // the five values added up
  // The layout it makes: entry p-1 names the player on position p.
  std::vector<std::string> names(const std::vector<Player>& squad) const;
};

// The best of the 120 ways to put the five players of the squad on the five
// positions. On equal totals the first in this order wins: the ways are
// compared position by position from position 1, the one with the earlier
// squad slot there coming first (slots 1, 2, 3, 4, 5 on positions 1 to 5 is
// the first of all). Null for a squad that is not five players.
std::optional<BestLineup> bestLineup(const std::vector<Player>& squad);

}  // namespace fs::match
