#pragma once
// The season's review and what it is made of: the team's own record of the
// season (matches won and lost, the best winning run), the season's places,
// playoff run and prizes from the season history, and the players' numbers
// with the season's leaders. No display: the review screen and the Ranking
// List show what these say.
//
// The record of the season is counted at every match's end (`seasonRecord`,
// in the match's flush). At the season's turnover the review of the season
// that ends is appended to `seasonReviews`, and the players' numbers and the
// record start again from zero, all in the turnover's one flush. A review
// keeps whether the player has seen it, so one not yet seen (a stop in
// between) is shown at the next start of the hub.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "rules/career/Career.h"
#include "rules/match/PlayerStats.h"

namespace fs::review {

// The team's matches of the season being played, every competition counted.
struct SeasonTally {
  std::int32_t won = 0;
  std::int32_t lost = 0;
  std::int32_t run = 0;   // the current run of wins in this season
  std::int32_t best = 0;  // the best run of wins in this season
  // The week the count began: 1 from the season's start; a store from before
  // the count was kept begins at the first match it counted.
  std::int32_t from = 1;
  bool operator==(const SeasonTally&) const = default;
};

// The season's count as the career keeps it; null when it keeps none (or one
// of another shape).
std::optional<SeasonTally> keptTally(const Career& c);
// Whether a count that began in week `from` holds every match of its season
// (none is played before week 2).
bool wholeSeason(std::int32_t from);

// A match of `week` has ended: one more won or lost in the season's count.
// Nothing when the career keeps no memory.
void noteMatch(Career& c, std::int32_t week, bool won, Changes& changed);

// The season's leaders among the players' numbers: the most kills, the most
// assists and the most times player of the match. A tie goes to the player
// with fewer matches, then to the one who played first; nobody leads with 0.
struct Leaders {
  std::optional<match::PlayerNumbers> kills, assists, best;
};
Leaders leadersOf(const std::vector<match::PlayerNumbers>& numbers);

// A player's numbers among the season's: by his database id, or for a legend
// (id 0) by his handle. Null when he has none.
const match::PlayerNumbers* numbersOf(const std::vector<match::PlayerNumbers>& numbers,
                                      std::int32_t id, const std::string& name);

// The review of one season.
struct SeasonReview {
  std::int32_t season = 0;       // the season's number
  std::int32_t qualifier = 0;    // final place in the Morvane cup, 0 for none
  std::int32_t group = 0;        // final place in the championship group, 0 for none
  std::int32_t round = 0;        // week of the last playoff match played, 0 for none
  std::int32_t roundWon = 0;     // 1 when that match was won
  double prize = 0;              // prize money of the season, in money units
  std::int32_t won = 0;          // matches won in the season
  std::int32_t lost = 0;         // matches lost
  std::int32_t bestRun = 0;      // the best run of wins
  std::int32_t countedFrom = 0;  // the week the record was counted from; 0 when not counted
  std::vector<match::PlayerNumbers> players;  // the season's numbers of every player who played
  bool seen = false;                          // the player has seen the review
};

// A review as the career keeps it, and back. A record that is not an object
// gives nothing; a field that is missing or of another type reads as 0 (and
// as seen), a player's numbers that cannot be read are left out.
nlohmann::json toJson(const SeasonReview& r);
std::optional<SeasonReview> reviewFromJson(const nlohmann::json& j);

// The review of the season being played, as it stands now.
SeasonReview reviewSoFar(const Career& c);

// At the season's turnover, before the next season is counted: the review of
// the season that ends is appended to the reviews, and its numbers and its
// record start again from zero. Notes the fields for the turnover's flush;
// nothing when the career keeps no memory.
void closeSeason(Career& c, Changes& changed);

// The first review the player has not seen yet, as its index in the career's
// reviews; null when he has seen them all.
std::optional<std::size_t> firstUnseen(const Career& c);
// The newest review of season `season`, as its index; null when none.
std::optional<std::size_t> reviewOfSeason(const Career& c, std::int32_t season);
// The review at an index; null for an index outside the list or a record that
// cannot be read.
std::optional<SeasonReview> reviewAt(const Career& c, std::size_t index);
// The review at `index` has been seen: noted in it. Nothing for an index
// outside the list or a review seen already.
void markSeen(Career& c, std::size_t index, Changes& changed);

}  // namespace fs::review
