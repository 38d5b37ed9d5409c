#pragma once
// The rows of the player database, compiled in. Ids 1 to 120 are the players on sale, in 24 team
// blocks of five: block b holds the ids 5b+1 to 5b+5 and plays under the team tag of entry b of
// the qualifier table (blocks 0 to 8) or entry b-9 of the championship table (blocks 9 to 23);
// the place in the block is the player's main lineup position. Ids 121 to 150 have no row. Ids
// 151 to 156 are retired legends, who are never on sale and whose rows leave the record's id as
// it was.
#include <array>
#include <cstdint>
#include <span>

namespace fs::content {

inline constexpr int kLastIdOnSale = 120;  // ids 1 to 120 are on sale
inline constexpr int kFirstLegendId = 151;
inline constexpr int kLastLegendId = 156;

// One row: every field of a player record but the ability, which the loader computes.
struct PlayerRow {
  int id;                                   // database id the row is loaded by
  bool setsIDa;                             // false for a legend: his row leaves `IDa` untouched
  const char* namea;                        // `namea`: the player's handle
  const char* zd;                           // `zd`: team tag, "退役" for a retired legend
  const char* gj;                           // `gj`: nationality
  std::array<std::int16_t, 30> attributes;  // attributes 1 to 30 in number order
  double yux;                               // `yux`: wage
  const char* scyx;                         // `scyx`: favourite heroes, joined by commas
  double zhf;                               // `zhf`: transfer fee
  std::int32_t fssl;                        // `fssl`: fans he brings to a club that signs him
  const char* dazhao;                       // `dazhao`: special skill
};

// All 126 rows in ascending id order.
std::span<const PlayerRow> playerRows();

}  // namespace fs::content
