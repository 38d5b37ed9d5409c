#pragma once
// The whole consequence of a played match as one change of the career: the
// win bonus, the week and the opponent pointer, the streaks, the other
// pairings of the week, the week's points and the fans, the qualifier or
// group close after week 18 or 36, and a playoff round's prize and the end of
// the run. All of it is computed at the match's end from the standings of the
// week played and saved in one flush, together with what the hub still has to
// show of it (`afterMatch`). The result box, the results board, the close's
// notice and the playoff notice then only show what is already stored, on
// their own delays: a stop at any moment loses nothing and applies nothing
// twice.
//
// A match whose clock has started is stored at Start (`runningMatch`: its
// setup and the random source's state), so a stop during the match ends it at
// the next start with the same draws instead of letting it be played again.
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "rules/career/Career.h"
#include "rules/career/Random.h"
#include "rules/match/MatchEngine.h"
#include "rules/match/MatchSetup.h"

namespace fs::match {

// What the hub shows after a match, all of it decided at the match's end.
struct Aftermath {
  std::int32_t week = 0;                  // the week the match was played in
  bool won = false;                       // the user's result
  std::int32_t signal = 0;                // `bsjs` of `GAME`: 1 league or rest, 2 playoff
  std::array<std::int32_t, 8> results{};  // `bsjg1`..`bsjg8` of `GAME`
  std::string resultText;                 // the result box's text; empty when unknown
  std::int32_t row = 0;    // the result row (1 to 8) the box tells in the edition shown; 0 unknown
  bool boxClosed = false;  // the result box has been closed
  // A league week: the results board's fans line and the points after the
  // week's award, before a close cleared any (the boards show them until the
  // close's notice).
  bool league = false;
  std::string fansText;
  std::array<double, 16> points{};
  // The close that follows the week's results 1 s later: 0 none, 1 the
  // qualifier close, 2 the group close; its notice and the label of its OK.
  std::int32_t close = 0;
  std::string closeText, closeOk;
  // A playoff week: the round's notice; empty when the week had no round.
  std::string playoffText;
  // What the texts above say, so the hub can tell them in its edition: the
  // fans line's run and fans, the qualifier close's title, the group close's
  // place, the playoff notice's kind (competition::PlayoffNotice) and the
  // next opponent it names. A record of an older version holds none of it
  // (`told` false): its texts are shown as stored.
  bool told = false;
  std::int32_t fansStreak = 0, fansChange = 0;
  bool closeWon = false;
  std::int32_t closePlace = 0;
  std::int32_t playoffKind = 0;
  std::string playoffNext;
};

// The record of an aftermath as the store keeps it, and back. A record of
// another shape gives nothing.
nlohmann::json toJson(const Aftermath& a);
std::optional<Aftermath> aftermathFromJson(const nlohmann::json& j);
// The aftermath the career holds for the hub to show, if any.
std::optional<Aftermath> pendingAftermath(const Career& c);
// The result box's text in an edition: the text of its result row, or the
// text as stored when the record names no row (a record of an older version).
std::string resultText(const Aftermath& a, text::Edition e);
// The aftermath with its texts (the result box, the fans line, the close's
// notice and OK, the playoff notice) in an edition; those a record of an
// older version does not say again stay as stored.
Aftermath inEdition(Aftermath a, text::Edition e);

// The consequences that follow the closing's slot results: the week's points,
// the fans (one draw) and a close, or a playoff round and the end of the run;
// with them the season's record of the team and the league's played, won and
// lost (rules/season/SeasonReview, rules/season/LeagueRecord). `a` holds the
// week, the result, the signal and the slot results.
void settleWeek(Career& c, Random& rng, Aftermath& a, Changes& changed);

// The week's consequences for a match whose end and closing are applied and
// whose eight slot results are decided, with the aftermath kept for the hub
// (its result box counted as closed), in one flush.
Aftermath settleAndKeep(Career& c, Random& rng, std::int32_t week, std::int32_t signal,
                        const std::array<std::int32_t, 8>& results);

// The end of a match: everything it changes, in the order the game has
// always drawn it (the end, the streaks and the seven coins of the other
// pairings, then the week's points and fans, then a close or a playoff round),
// and the aftermath to show, saved in one flush that also takes down the
// running match and keeps the match's report and its players' numbers
// (rules/match/MatchReport). `engine` is the ended match.
Aftermath finishMatch(Career& c, Random& rng, const MatchEngine& engine);

// At Start: the running match with its setup (and the edition it is told in)
// and the random source's state, saved in one flush. A record without an
// edition, or with one of another type, is told in the original edition.
void startMatch(Career& c, const Random& rng, const MatchSetup& setup);
// The record of a running match, and back. A record of another shape gives nothing.
nlohmann::json runningJson(std::int32_t week, const Random& rng, const MatchSetup& setup);
struct RunningMatch {
  std::int32_t week = 0;
  std::string randomState;
  MatchSetup setup;
};
std::optional<RunningMatch> runningFromJson(const nlohmann::json& j);

// When the hub is built: a match left running by a stop is played to its end
// with the draws it would have made and its whole consequence saved; a
// closing left pending by an older version (`matchClose`) is applied; and
// whatever the hub still has to show is given back. A running match of
// another week, or a record of another shape, is dropped.
std::optional<Aftermath> resumeAfterStop(Career& c, Random& rng);

// The result box has been closed: noted, so a later start does not show it again.
void boxClosed(Career& c);
// The hub has shown all of the aftermath: it goes.
void aftermathShown(Career& c);

}  // namespace fs::match
