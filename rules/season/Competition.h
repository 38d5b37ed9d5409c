#pragma once
// The rules of the season's competitions: the pairs of every league week, the
// points of a played week, the fans after a league result, the closes of the
// Morvane cup qualifier and of the championship group, the seeding of the
// playoffs, the result of a playoff match and the season history. No display:
// the boards and the hub's notices show what these say.
//
// Everything here reads the week, the stage, the group rank and the lists as
// the store gave them: a value outside its range finds no row of a table and
// changes nothing, it never reads outside one.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/Texts.h"
#include "rules/career/Career.h"
#include "rules/career/Random.h"

namespace fs::competition {

inline constexpr int kMostPairs = 8;  // the group's eight pairs a week
inline constexpr int kQualifierCloseWeek = 18;
inline constexpr int kGroupCloseWeek = 36;
inline constexpr int kFinalWeek = 50;
inline constexpr int kFansMost = 500;  // the fans change is a whole number from 1 to 500
inline constexpr const char* kMyTeam = "My team";

// The league a week belongs to: the qualifier's even weeks 2 to 18, the
// group's weeks 22 to 36, none for any other week.
enum class League { None, Qualifier, Group };
League leagueOf(std::int64_t week);
// The number of pairs of a league week: 5, 8, or 0 for any other week.
int pairsOf(std::int64_t week);

// One pair of a week as the boards show it: the two teams' texts and their
// rows in the league's team table (the points of that row's counter).
struct Pair {
  std::string left, right;  // pair 1: the user's team name against the opponent's tag
  int leftRow = 0, rightRow = 0;
};
// The pairs of a league week in slot order; empty for any other week.
std::vector<Pair> pairs(const Career& c, std::int64_t week);

// The pairings board of the week being opened: the pairs, with `dsmc` set to
// the week's opponent. Empty (and `dsmc` as it was) outside the league weeks.
std::vector<Pair> openWeek(Career& c);

// The team the hub names for the next match: in qualifier weeks this week's
// opponent or, in an odd week, next week's (week 1 the first); in weeks 19 to
// 21 the first group opponent; in group weeks this week's; after the group
// the next playoff opponent while the run goes on. None when no match is left
// this season, or for a week outside the season.
std::optional<std::string> nextOpponent(const Career& c);

// The week whose result the hub applies: the week counter has already moved
// on, so it is the week before. 0 for a counter at 1 or outside the season.
int playedWeek(const Career& c);

// The points of a played league week: for slot k the left team's counter
// gains 1 when slot result k is 1, else the right team's. All sixteen
// counters change. False (and nothing changed) for a week that is no league
// week.
//
// These rules change the career and note what they changed in `changed`; the
// caller saves the whole change of a match in one flush.
bool award(Career& c, std::int64_t week, const std::array<std::int32_t, 8>& results,
           Changes& changed);

// The fans after a league result: a whole number N from 1 to 500 is drawn; a
// win adds N, a loss takes N away, and the count stays between 0 and the
// largest count the store can hold ("fssl"). The text is the results board's
// `fszj`.
struct Fans {
  int change = 0;  // N
  std::string text;
};
Fans fansAfter(Career& c, Random& rng, bool won, Changes& changed);

// A notice of the hub: its text and the label of its OK.
struct Notice {
  std::string text;
  std::string ok;
};

// What a playoff round's notice says.
enum class PlayoffNotice : int {
  None = 0,        // the week has no round
  Lost = 1,        // out, with the round's prize
  Champion = 2,    // the final won
  NobodyLeft = 3,  // won, and nobody is left to meet
  Next = 4,        // won, with the next opponent's tag
};

// The words of a league week's and a playoff week's aftermath in an edition,
// as the hub shows them: the results board's fans line after a win or a loss
// run of `streak` matches and `change` fans; the qualifier close's notice;
// the group close's notice for the user's place (outside 1 to 10 the cup's
// results); a playoff round's notice for the match of `week`, with the next
// opponent's tag.
std::string fansLine(text::Edition e, bool won, std::int64_t streak, int change);
Notice qualifierCloseNotice(text::Edition e, bool won);
Notice groupCloseNotice(text::Edition e, int place);
std::string playoffNotice(text::Edition e, std::int64_t week, PlayoffNotice kind,
                          std::string_view next);

// The places of a league's standings, as the boards sort them: rows[P-1] is
// the team-table row in place P. The qualifier's ten rows or the group's
// sixteen.
std::vector<int> places(const Career& c, League league);
// The user's place in a league's standings.
int ourPlace(const Career& c, League league);

// The qualifier close, after the week-18 results: first place wins the
// Morvane cup, +10 funds and +2 wage, and stage 1. Whatever the outcome the
// ten qualifier counters go back to 0; the season history is updated.
struct QualifierClose {
  bool won = false;
  int place = 0;  // the user's final place
  Notice notice;
};
QualifierClose scjs(Career& c, Changes& changed);

// The group close, after the week-36 results, read from the sixteen group
// rows whatever the stage: places 1 and 2 pay +30/+10 and give stage 2,
// places 3 to 10 pay +10/+5 and give stage 3; both take the ranking names
// pm1..pm10 and seed the playoffs. Places 11 to 16 change nothing but the
// season history.
struct GroupClose {
  int place = 0;  // the user's final place
  Notice notice;
};
GroupClose scjs2(Career& c, Changes& changed);

// The places, in the ranking names, of the playoff opponents of group place
// P in the order met; empty for a place without playoffs.
const std::vector<int>& seedingOf(int place);
// Seeding for group place P: the playoff opponent list from the ranking names
// by the seeding table, and the group rank P. A place outside 1 to 10 seeds
// nothing and gives false. The group close notes the list and the rank with
// the rest of its change.
bool tidsFun(Career& c, int place);

// A playoff round: its week, its name, the notices and the prize of a loss.
struct Round {
  int week = 0;
  const char* name = "";     // "first round" .. "semi-final", "final"
  const char* lost = "";     // the notice on a loss
  const char* wonHead = "";  // the notice on a win, before the next opponent's tag
  int funds = 0, wage = 0;   // the prize of a loss, in money units
};
// The round of a playoff week 44 to 50, or null for any other week.
const Round* roundOf(std::int64_t week);

// The result of the playoff match of `week`, shown by the hub: the notice
// and its prize. A loss, the won final, and a win with nobody left in the
// opponent list end the run (`tijs` 1), with the prize on "gongzi" and
// "zhiji" and the season history. `shown` is false for a week that has no
// playoff round: then nothing changes.
struct PlayoffResult {
  bool shown = false;
  bool runEnded = false;
  std::string text;
  PlayoffNotice kind = PlayoffNotice::None;  // what the text says
  std::string next;                          // the next opponent's tag it names, if any
};
PlayoffResult playoffResult(Career& c, std::int64_t week, bool won, Changes& changed);

// The end of a run: once the run has ended the opponent list is cleared
// ("tidsarr" removed) and the opponent index goes to 0. Nothing happens while
// the run goes on.
void tijsFun(Career& c, Changes& changed);

// The season history: the entry of the season being played (the career's
// `season`), made when this season has none yet.
SeasonStory& thisSeason(Career& c);
// The entry of the season being played, or null when it has none yet.
const SeasonStory* currentStory(const Career& c);
// The number of the season being played.
int seasonNumber(const Career& c);

}  // namespace fs::competition
