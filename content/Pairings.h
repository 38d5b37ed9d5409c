#pragma once
// The pairing tables of the two leagues: for every match week the week's pairs of teams, each an
// ordered pair (left team, right team) of indices into the league's team table (TeamTables.h).
// Pair 1 of every week is the user's own match: "My team", the last entry, on the left against
// the week's opponent on the right. Left and right matter: a slot result says which side won.
#include <array>
#include <cstdint>

namespace fs::content {

struct Pairing {
  std::int8_t left;   // index of the left team in the team table
  std::int8_t right;  // index of the right team
};

// The Morvane cup qualifier: ten teams, five pairs in each of the nine even weeks 2 to 18.
inline constexpr int kQualifierPairs = 5;
inline constexpr int kQualifierRounds = 9;
using QualifierRound = std::array<Pairing, kQualifierPairs>;
// Round r (0 to 8) is played in week 2r + 2.
const std::array<QualifierRound, kQualifierRounds>& qualifierPairings();

// The championship group: sixteen teams, eight pairs in each of the fifteen weeks 22 to 36.
inline constexpr int kGroupPairs = 8;
inline constexpr int kGroupRounds = 15;
using GroupRound = std::array<Pairing, kGroupPairs>;
// Round r (0 to 14) is played in week r + 22.
const std::array<GroupRound, kGroupRounds>& groupPairings();

}  // namespace fs::content
