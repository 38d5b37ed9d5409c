#pragma once
// The career: the whole of one career in memory, the fields of the document
// class `index`. Screens read and write them directly by name; a screen that
// shows a value reads it again on each frame tick. What must survive goes to
// the store through save(), the one place that knows which field is kept
// under which key.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/Store.h"
#include "rules/players/CardGrade.h"
#include "rules/players/Player.h"

namespace fs {

inline constexpr const char* kMoodGeneralAtStart =
    "Status: General";                                     // mood text before any new game
inline constexpr const char* kMoodGeneral = "状态：一般";  // mood text after a new game
inline constexpr int kPoolSize = 249;                      // entries of a fresh league player pool

// One season of the career as the Ranking List tells it: the final places of
// its two competitions, how far the playoff run went and the prize money won.
// A season's entry is made by the first close of that season and updated by
// every later one.
struct SeasonStory {
  std::int32_t season = 0;     // 1 for the first season the history holds
  std::int32_t week = 0;       // the week counter when the entry was last updated
  std::int32_t qualifier = 0;  // final place in the Morvane cup, 1 to 10; 0 until its close
  std::int32_t group = 0;      // final place in the championship group, 1 to 16; 0 until its close
  std::int32_t round = 0;      // week of the last playoff match played, 44 to 50; 0 for none
  std::int32_t roundWon = 0;   // 1 when that match was won (in week 50: the title)
  double prize = 0;            // prize money of the season, in money units (transfer funds)
};

struct Career {
  explicit Career(Store& store);

  // Team and squad.
  std::string ZDMC;                    // the user's team name as typed when the career began
  std::vector<Player> heroArr;         // the squad, 0 to 5 records; index k is squad slot k+1
  std::vector<std::string> herodjArr;  // card grade of each squad slot, parallel to heroArr
  std::vector<std::string> zrArr;      // tactical layout: entry k names the player on position k+1
  std::array<std::string, 5> dyzt;     // mood texts dyzt1..dyzt5 (dyzt[k-1] is dyztk)
  std::int32_t fssl = 0;               // fans count of the user's team, never below 0
  std::vector<std::string> xxArr;      // message queue, oldest first

  // Money, in money units (shown followed by "  K").
  double zhiji = 25;  // transfer funds
  double gongzi = 5;  // wage budget

  // Calendar and flags.
  std::int32_t dqz = 1;  // week counter, 1 to 52
  std::int32_t sj =
      0;  // stage: 0 qualifier, 1 group, 2 group ended in places 1-2, 3 in places 3-10
  std::int32_t gamedyc = 0;  // 1 once the hub's welcome or no-layout notice was dismissed
  std::int32_t xlcs = 0;     // 1 once the training success reminder was shown in this career
  std::int32_t gogogo = 0;   // hand-off flag: 1 when the name-entry screen has a complete squad

  // Competitions.
  const std::array<std::string, 10>& lsJBa;  // qualifier team table, "My team" last (constant)
  const std::array<std::string, 16>& lsJBb;  // championship team table, "My team" last (constant)
  std::int32_t Lsjb = 1;                     // selector of the qualifier standings board; always 1
  std::array<double, 16> zdjf{};             // point counters zdjf1..zdjf16 (zdjf[k-1] is zdjfk)
  std::string dsmc;                          // tag of this week's league opponent
  std::int32_t dsint = 5;                    // pool index of the next opponent's first player
  std::vector<Player> dsArr;                 // the current match opponent's five records
  std::vector<std::int32_t> zdArr;   // league player pool: entry s is the id playing for block s/5
  std::int32_t jhspm = 0;            // group rank 1..10, 0 when none
  std::array<std::string, 10> pm;    // ranking names pm1..pm10 (pm[k-1] is pmk)
  std::vector<std::string> tidsArr;  // remaining playoff opponents, next first
  std::int32_t tijs = 0;             // run-ended flag: 1 once the playoff run is over
  std::vector<SeasonStory> seasonHistory;  // the career's seasons, oldest first
  std::int32_t season = 1;  // number of the season being played: 1 for the career's first

  // Results.
  std::int32_t lxcc = 0;    // current run of consecutive wins
  std::int32_t lxbc = 0;    // current run of consecutive losses
  std::int32_t lxcczg = 0;  // best run of wins so far
  std::int32_t lxbczg = 0;  // worst run of losses so far
  std::int32_t scshu = 0;   // total wins over every career played on this store
  // A finished match whose result box was not closed yet: {the week it was
  // played in, 1 won or 0 lost}; empty when none. Stored with the week's
  // advance, so a relaunch can still apply the closing once.
  std::vector<std::int32_t> matchClose;
  // A match whose clock runs: one record with the week, the whole setup and
  // the random source's state at Start, so a stop during the match can still
  // end it with the same draws. Empty when no match is running.
  Records runningMatch;
  // What the hub still has to show of the last match, whose consequences are
  // all stored already: one record (the result box, the results board, the
  // close or the playoff notice). Empty once it has been shown.
  Records afterMatch;

  // The manager's memory: what a player looks back on, kept beside the
  // game's own keys in the flushes of the changes it records.
  // Every played match of this season and the one before, oldest first: one
  // report record each (rules/match/MatchReport).
  Records matchReports;
  // The players' numbers of the season being played, one record per player
  // who played in it, sold players included (rules/match/PlayerStats).
  Records seasonStats;
  // The review of every finished season, oldest first (rules/season/SeasonReview).
  Records seasonReviews;
  // Played, won and lost of every team slot in the competition being played
  // (rules/season/LeagueRecord).
  Records leagueRecord;
  // The team's own matches of the season being played, every competition
  // counted: won, lost, the current and the best winning run, and the week
  // the count began (rules/season/SeasonReview).
  Records seasonRecord;
  // The messages already read, the last 50, oldest first.
  std::vector<std::string> readMessages;
  // Off only for a comparison career in the benches: the memory above is not
  // written. The game always keeps it.
  bool keepsMemory = true;

  Store& kksa;  // the save store "zanbrel"
};

// Class-wide fields of other screens that outlive them; not saved.
struct ClassFields {
  ClassFields();
  // heroOBJ
  Player heroSJ;  // scratch record that record copies pass through
  // GAME
  std::int32_t bsjs = 0;  // end-of-match signal: 1 league match closed, 2 playoff match closed
  std::array<std::int32_t, 8> bsjg{};            // slot results bsjg1..bsjg8 (bsjg[k-1] is bsjgk)
  std::array<std::vector<std::string>, 5> hero;  // hero pools hero1..hero5 (hero[k-1] is herok)
  // DUIHUA
  std::vector<Player> am1;  // the user's cards of the current match
  std::vector<Player> am2;  // the opponent's cards of the current match
  std::int32_t jd = 1;      // occasion of the dialogue; 1 is the pre-match press conference
  // MYZR
  std::int32_t bl = 0;   // squad panel refresh flag set by the market
  std::int32_t ndy = 0;  // second squad panel refresh flag set by the market
  // ZHUI
  std::int32_t huan = 0;  // squad slot chosen for a grade upgrade
  std::string huanStr;    // that slot's card grade at the moment it was chosen
  // XLZR
  std::int32_t sjInt = 1;  // rise count of the current upgrade card
  std::int32_t jjInt = 1;  // drop count of the current upgrade card
};

// The career fields the store keeps. A numbered field (the five mood texts,
// the sixteen point counters, the ten ranking names) is saved as a whole.
enum class Field {
  ZDMC,        // "zdmc"
  heroArr,     // "heroarr"
  herodjArr,   // "herodjArr"
  zrArr,       // "zrArr"
  dyzt,        // "dyzt1".."dyzt5"
  fssl,        // "fssl"
  xxArr,       // "xxArr"
  zhiji,       // "zhiji"
  gongzi,      // "gongzi"
  dqz,         // "dqz"
  sj,          // "sj"
  gamedyc,     // "gamedyc"
  xlcs,        // "xlcs"
  zdjf,        // "zdjf1".."zdjf16"
  dsint,       // "dsint"
  zdArr,       // "zdArr"
  jhspm,       // "jhspm"
  pm,          // "pm1".."pm10"
  tidsArr,     // "tidsarr"
  tijs,        // "tijs"
  lxcc,        // "lxcc"
  lxbc,        // "lxbc"
  lxcczg,      // "lxcczg"
  lxbczg,      // "lxbczg"
  scshu,       // "scshu"
  matchClose,  // "matchclose"
  // "seasonhistory": the season history
  seasonHistory,
  season,        // "season"
  runningMatch,  // "runningmatch"
  afterMatch,    // "aftermatch"
  // The manager's memory (kept beside the game's own keys):
  matchReports,   // "matchreports"
  seasonStats,    // "seasonstats"
  seasonReviews,  // "seasonreviews"
  leagueRecord,   // "leaguerecord"
  readMessages,   // "readmessages"
  seasonRecord,   // "seasonrecord"
};

// What one change of the career wrote and removed, gathered by the rules that
// make it so that its caller saves all of it in one flush. Every rule that
// changes what the store keeps takes one and notes its fields here; it never
// saves by itself.
struct Changes {
  std::vector<Field> written;
  std::vector<Field> removed;
  void write(Field f);   // also takes back an earlier removal of the field
  void remove(Field f);  // also takes back an earlier write of the field
  bool empty() const { return written.empty() && removed.empty(); }
};

// Writes the fields' values of this moment under their keys, removes the keys
// of `removed` (a key written with no value), and flushes once, so that the
// writes of one change land together or not at all. Returns the flush's result.
bool save(Career& c, std::initializer_list<Field> written,
          std::initializer_list<Field> removed = {});
// The same for the changes the rules of one change gathered. A change that
// wrote and removed nothing has nothing to flush: true, and the store is not
// touched.
bool save(Career& c, const Changes& changes);

// Whether the store holds a value of the field's type under its (first) key.
bool stored(const Career& c, Field f);
// The stored whole number of an integer field, or null when its key holds none.
std::optional<std::int32_t> storedInteger(const Career& c, Field f);

// The store's value type of a key the career keeps; null for other keys.
std::optional<ValueType> keyType(const std::string& key);
// Every key the career keeps, in the key table's order.
std::vector<std::string> keptKeys();
// Every kept field of the career under its field name ("ZDMC", "heroArr",
// "dyzt1", ...) in its stored JSON form, as the driver shows it.
nlohmann::json keptFieldsJson(const Career& c);

// Loads the whole career from the store.
void kaishi(Career& c);
// Loads the career from the store as a new start of the program would: every
// kept field first goes back to its value at start, so a key the store does
// not hold leaves nothing of the career before (a career just imported).
void reload(Career& c);
// The new-game reset: fields to their new-game values, most keys removed, flush.
void clear(Career& c);
inline constexpr std::size_t kMinRoom = 5000;

}  // namespace fs
