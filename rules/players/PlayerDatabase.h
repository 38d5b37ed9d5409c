#pragma once
// Loading players from the player database by id. The rows themselves are content
// (content/PlayerRows); here they become player records.
#include "rules/players/Player.h"

namespace fs {

// The id a record panel or player card loads before its `dh` is set. The widget owns `dh`.
inline constexpr int kDefaultDh = 23;

// `FUZHI`: loads the row whose id is `dh` (the id to load) into the record: every field the row
// gives, all but the ability; a legend's row leaves `IDa` as it was. When no row has that id (0,
// 121 to 150, negatives, anything above 156) nothing is assigned. In both cases the ability `pzz`
// is then computed from the attributes the record now holds, so a fresh record that found no
// row stays empty with ability 0 and a reused one keeps the previous player.
void FUZHI(Player& into, int dh);

// The row with this id as a fresh record would hold it after loading (ability computed, `IDa` 0
// for a legend); null when no row has that id.
const Player* databaseRow(int id);

// Whether the row with this id sets `IDa`: true for the players on sale, 1 to 120; false for the
// legends and for ids without a row.
bool rowSetsId(int id);

}  // namespace fs
