/*
 * Builds a lasting record of a match, converts it to and from JSON, and keeps it in the career.
 * `makeReport` joins the engine's final state with the counted player numbers and the told lines;
 * `keepMatch` stores that as JSON and adds our five to the season's numbers. Reading back is
 * strict within a record, where one bad field rejects it whole, but lenient across the list, where
 * rejected records are passed over. A report has to be made while the career still stands at the
 * match's own week and playoff list.
 */
#include "rules/match/MatchReport.h"

#include <algorithm>
#include <utility>

#include "rules/career/StoredFields.h"
#include "rules/season/Calendar.h"
#include "rules/season/Competition.h"

namespace fs::match {

namespace {

using nlohmann::json;

// The competitions as the store names them, by `Stage`.
constexpr const char* kStageNames[] = {"match", "qualifier", "group", "playoff"};
constexpr std::int32_t kFirstRoundWeek = 44;  // the week of the playoffs' first round

// Readers of a stored report's fields: a field missing or of another type
// makes the whole record unreadable.

json lineupJson(const std::array<ReportPlayer, kLineup>& five) {
  json out = json::array();
  for (const ReportPlayer& p : five) {
    // Hero and tactic go into the same object as the player's numbers, which is why `readLineup`
    // hands that one object to `numbersFromJson` as well.
    json one = toJson(p.numbers);
    one["hero"] = p.hero;
    one["tactic"] = p.tactic;
    out.push_back(std::move(one));
  }
  return out;
}

// Demands exactly one entry per card. `out` is filled as the entries are read, so after a false
// return it may hold some of them and must be dropped, as `reportFromJson` does.
bool readLineup(const json& j, const char* key, std::array<ReportPlayer, kLineup>& out) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_array() || it->size() != out.size()) return false;
  for (std::size_t k = 0; k < out.size(); ++k) {
    const json& one = (*it)[k];
    auto numbers = numbersFromJson(one);
    if (!numbers || !readText(one, "hero", out[k].hero) ||
        !readText(one, "tactic", out[k].tactic)) {
      return false;
    }
    out[k].numbers = std::move(*numbers);
  }
  return true;
}

// This week's opponent: the other team of the user's pair in a league week,
// the next on the playoff list from the week the playoffs are drawn on.
std::string opponentOf(const Career& c) {
  // The front of the list is this week's opponent until `applyMatchEnd` removes it and raises
  // `dqz`. Read after that, both the list and the week would already belong to the next match.
  if (c.dqz >= kFirstPlayoffWeek) return c.tidsArr.empty() ? std::string() : c.tidsArr.front();
  const std::vector<competition::Pair> pairs = competition::pairs(c, c.dqz);
  return pairs.empty() ? c.dsmc : pairs.front().right;
}

// The first card carrying a best mark, or -1. `countNumbers` marks at most one card over both
// sides, so the order of the search matters just for records from elsewhere.
int bestOf(const std::array<ReportPlayer, kLineup>& five) {
  for (std::size_t k = 0; k < five.size(); ++k) {
    if (five[k].numbers.best > 0) return static_cast<int>(k);
  }
  return -1;
}

}  // namespace

int MatchReport::bestSide() const {
  if (bestOf(ours) >= 0) return 0;
  if (bestOf(theirs) >= 0) return 1;
  return -1;
}

int MatchReport::bestCard() const {
  const int side = bestSide();
  if (side < 0) return -1;
  return bestOf(side == 0 ? ours : theirs);
}

// League weeks are settled first; a week in no league is a playoff week if it has a round, and
// otherwise `Other`.
Stage stageOf(std::int64_t week) {
  switch (competition::leagueOf(week)) {
    case competition::League::Qualifier:
      return Stage::Qualifier;
    case competition::League::Group:
      return Stage::Group;
    case competition::League::None:
      break;
  }
  return competition::roundOf(week) != nullptr ? Stage::Playoff : Stage::Other;
}

// Counts from 1 at the first round's week: week 46 gives 46 - 44 + 1 = 3, provided the competition
// has a round that week. Any week without one gives 0.
std::int32_t roundOf(std::int64_t week) {
  if (competition::roundOf(week) == nullptr) return 0;
  return static_cast<std::int32_t>(week - kFirstRoundWeek + 1);
}

MatchReport makeReport(const Career& c, const MatchEngine& engine) {
  MatchReport r;
  r.season = c.season;
  // Week, stage, round and opponent all come from the career's present `dqz`, so they agree with
  // each other just as long as it has not been advanced.
  r.week = c.dqz;
  r.stage = stageOf(c.dqz);
  r.round = roundOf(c.dqz);
  r.opponent = opponentOf(c);
  const MatchOutcome& outcome = engine.outcome();
  r.won = outcome.won;
  r.row = outcome.row;
  const MatchState& st = engine.state();
  r.Zjyc = st.Zjyc;
  r.Zjjc = st.Zjjc;
  r.sqwf = st.sqwf;
  r.sqdf = st.sqdf;
  const MatchSetup& setup = engine.setup();
  const MatchNumbers numbers = countNumbers(setup, engine.log(), outcome.won);
  for (std::size_t k = 0; k < kLineup; ++k) {
    // Index k means the same card in the counted numbers, the hero list and the setup's cards, so
    // the three can be joined without a lookup.
    r.ours[k] = {numbers.ours[k], setup.Ahe1[k], setup.A[k].grzs};
    r.theirs[k] = {numbers.theirs[k], setup.Bhe1[k], setup.B[k].grzs};
  }
  for (const MatchEvent& ev : engine.log()) {
    // Quiet minutes and events that found nothing to do have an empty line and leave no gap in the
    // report.
    if (!ev.line.empty()) r.lines.push_back(ev.line);
  }
  // Before the end the outcome's row is still 0 and has no closing line to give.
  if (engine.ended()) r.lines.emplace_back(outcome.closing());
  return r;
}

json toJson(const MatchReport& r) {
  // The competition is stored by name, taken from `kStageNames` at the stage's numeric value, so
  // that array must keep the order of `Stage`.
  return {{"season", r.season},
          {"week", r.week},
          {"competition", kStageNames[static_cast<int>(r.stage)]},
          {"round", r.round},
          {"opponent", r.opponent},
          {"won", r.won},
          {"row", r.row},
          {"Zjyc", r.Zjyc},
          {"Zjjc", r.Zjjc},
          {"sqwf", r.sqwf},
          {"sqdf", r.sqdf},
          {"ours", lineupJson(r.ours)},
          {"theirs", lineupJson(r.theirs)},
          {"lines", r.lines}};
}

std::optional<MatchReport> reportFromJson(const json& j) {
  if (!j.is_object()) return std::nullopt;
  MatchReport r;
  std::string stage;
  const auto won = j.find("won");
  // The chain stops at the first failure, and `won` is compared with the end before it is
  // dereferenced.
  bool ok = readInt(j, "season", r.season) && readInt(j, "week", r.week) &&
            readText(j, "competition", stage) && readInt(j, "round", r.round) &&
            readText(j, "opponent", r.opponent) && won != j.end() && won->is_boolean() &&
            readInt(j, "row", r.row) && readInt(j, "Zjyc", r.Zjyc) && readInt(j, "Zjjc", r.Zjjc) &&
            readInt(j, "sqwf", r.sqwf) && readInt(j, "sqdf", r.sqdf) &&
            readLineup(j, "ours", r.ours) && readLineup(j, "theirs", r.theirs);
  if (!ok) return std::nullopt;
  r.won = won->get<bool>();
  // The position of the name is the stage's value: "group" stands at index 2 and becomes the
  // `Stage` numbered 2. An unknown name rejects the record.
  const auto* name = std::find(std::begin(kStageNames), std::end(kStageNames), stage);
  if (name == std::end(kStageNames)) return std::nullopt;
  r.stage = static_cast<Stage>(name - std::begin(kStageNames));
  const auto lines = j.find("lines");
  if (lines == j.end() || !lines->is_array()) return std::nullopt;
  r.lines.reserve(lines->size());
  for (const json& line : *lines) {
    if (!line.is_string()) return std::nullopt;
    r.lines.push_back(line.get<std::string>());
  }
  return r;
}

std::vector<MatchReport> keptReports(const Career& c) {
  std::vector<MatchReport> out;
  out.reserve(c.matchReports.size());
  for (const json& record : c.matchReports) {
    if (auto r = reportFromJson(record)) out.push_back(std::move(*r));
  }
  return out;
}

std::optional<MatchReport> reportOf(const Career& c, std::int32_t season, std::int32_t week) {
  // Goes from the newest record back, so the latest of two for the same week wins. A missing
  // season or week reads as null, which equals no number, and a matching record that cannot be
  // read lets the search go on to older ones.
  for (auto it = c.matchReports.rbegin(); it != c.matchReports.rend(); ++it) {
    // Only a record that names this week is read whole.
    if (!it->is_object() || it->value("season", json()) != season ||
        it->value("week", json()) != week) {
      continue;
    }
    if (auto r = reportFromJson(*it)) return r;
  }
  return std::nullopt;
}

// To be called once per match: a second call would append the report again and count its numbers
// twice. With `keepsMemory` off, neither the reports nor the season's numbers change.
void keepMatch(Career& c, const MatchReport& report, Changes& changed) {
  if (!c.keepsMemory) return;
  // This season's and the previous season's reports stay; older seasons keep
  // only their review.
  std::erase_if(c.matchReports, [&](const json& record) {
    // With a report of season 5, records of seasons 4 and 5 stay and those of season 3 go. A
    // record that is no object, or whose season is missing or not an integer, goes too.
    const auto r = record.is_object() ? record.find("season") : record.end();
    if (r == record.end()) return true;
    const auto season = valueFromJson(*r, ValueType::Integer);
    return !season || std::get<std::int32_t>(*season) < report.season - 1;
  });
  // Appended at the end because `reportOf` takes the last record as the newest.
  c.matchReports.push_back(toJson(report));
  changed.write(Field::matchReports);

  // The stored records are unpacked, merged with this match's five and written back whole, so
  // `addToSeason` works on plain counts and not on JSON.
  std::vector<PlayerNumbers> season = seasonNumbers(c);
  std::array<PlayerNumbers, kLineup> ours;
  for (std::size_t k = 0; k < kLineup; ++k) ours[k] = report.ours[k].numbers;
  addToSeason(season, ours);
  c.seasonStats = toRecords(season);
  changed.write(Field::seasonStats);
}

}  // namespace fs::match
