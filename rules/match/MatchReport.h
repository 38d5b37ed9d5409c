#pragma once
// The report of one played match, as the manager looks back on it: when and
// in which competition it was played, against whom, how it ended, both
// lineups with their heroes, tactics and numbers, and the whole commentary.
// The career keeps the reports of this season and the one before
// (`matchReports`), written with the match's end in its one flush.
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "rules/career/Career.h"
#include "rules/match/MatchEngine.h"
#include "rules/match/MatchNumbers.h"
#include "rules/match/PlayerStats.h"

namespace fs::match {

// The competition a match was played in, by its week.
enum class Stage { Other, Qualifier, Group, Playoff };

// One player of a lineup: his numbers of the match, his hero and his tactic.
struct ReportPlayer {
  PlayerNumbers numbers;
  std::string hero;    // the hero he played
  std::string tactic;  // his individual tactic, empty for none
  bool operator==(const ReportPlayer&) const = default;
};

struct MatchReport {
  std::int32_t season = 0;  // the career's season the match was played in
  std::int32_t week = 0;    // the week it was played in
  Stage stage = Stage::Other;
  std::int32_t round = 0;  // a playoff round, 1 (the first round) to 7 (the final); else 0
  std::string opponent;    // the opponent's tag
  bool won = false;        // our result
  std::int32_t row = 0;    // the row of the result rule that decided it, 1 to 8
  std::int32_t Zjyc = 0;   // the experience gap at the end
  std::int32_t Zjjc = 0;   // the economic gap at the end
  std::int32_t sqwf = 0;   // our morale at the end
  std::int32_t sqdf = 0;   // the opponent's morale at the end
  std::array<ReportPlayer, kLineup> ours;    // lineup position p at p-1
  std::array<ReportPlayer, kLineup> theirs;  // the opponent's cards in draw order
  std::vector<std::string> lines;            // every commentary line in order, the closing last
  bool operator==(const MatchReport&) const = default;

  // The player of the match: his side (0 ours, 1 theirs) and card, or -1 for none.
  int bestSide() const;
  int bestCard() const;
};

// The stage and the playoff round of a week.
Stage stageOf(std::int64_t week);
std::int32_t roundOf(std::int64_t week);

// The report of an ended match, read before its end moves the week on: the
// week and the opponent are this week's.
MatchReport makeReport(const Career& c, const MatchEngine& engine);

// The report as one stored record, and back. A record of another shape, or
// with a list of another length, gives nothing.
nlohmann::json toJson(const MatchReport& r);
std::optional<MatchReport> reportFromJson(const nlohmann::json& j);

// The reports the career holds, oldest first; unreadable records are left out.
std::vector<MatchReport> keptReports(const Career& c);
// The report of a week of a season, if the career holds one (the last, should
// there be two).
std::optional<MatchReport> reportOf(const Career& c, std::int32_t season, std::int32_t week);

// The match's memory in its end's change: the report appended to
// `matchReports`, where the reports of seasons before the previous one go, and
// our five's numbers added to `seasonStats`. Nothing when the career keeps no
// memory.
void keepMatch(Career& c, const MatchReport& report, Changes& changed);

}  // namespace fs::match
