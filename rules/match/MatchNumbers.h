#pragma once
// The players' numbers of one match, counted from its events as their lines
// tell them, and the player of the match. Every player who started counts
// one match played (an empty card counts nothing).
//
//   kill attempt  won: the actor a kill, the target a death; lost: the target
//                 a kill, the actor a death; covered: the covering player a
//                 kill, the actor a death; rescued: the rescuer an assist
//   initiation    won: the initiator a kill, the target a death; lost: the
//                 target a kill, the initiator a death
//   team fight    won: the fighter an assist; lost: the fighter a death
//
// A miss, and every other kind, counts nothing. The player of the match is
// the winning side's player with the most kills plus assists minus deaths;
// a tie goes to fewer deaths, then to the earlier card.
#include <array>
#include <vector>

#include "rules/match/MatchEngine.h"
#include "rules/match/MatchSetup.h"
#include "rules/match/PlayerStats.h"

namespace fs::match {

struct MatchNumbers {
  std::array<PlayerNumbers, kLineup> ours;    // by our card, lineup position p at p-1
  std::array<PlayerNumbers, kLineup> theirs;  // by the opponent's card, in draw order
  int bestSide = -1;  // 0 ours, 1 theirs: the side of the player of the match; -1 for none
  int bestCard = -1;  // his card, 0 to 4; -1 for none
};

// The numbers of a match from its setup and its events, with the player of
// the match from the side that won.
MatchNumbers countNumbers(const MatchSetup& setup, const std::vector<MatchEvent>& log, bool won);

// Our five's numbers of one match added to the season's: a player already
// counted this season (the same handle and id) adds to his record, a new one
// is added at the end. An empty card adds nothing.
void addToSeason(std::vector<PlayerNumbers>& season,
                 const std::array<PlayerNumbers, kLineup>& match);

}  // namespace fs::match
