/*
 * Tells how many matches each team of a competition has played, won and lost. The count kept in
 * leagueRecord is used when it is complete and fits the competition; otherwise the figures are
 * reckoned from the point counters and the week counter. countWeek adds a played week to the kept
 * count and restartRecord sets it to zeros, both only for a career that keeps its memory. When no
 * count is kept, countWeek relies on the points and the week counter already including that week,
 * so it belongs after the award and after the counter has moved on.
 */
#include "rules/season/LeagueRecord.h"

#include <algorithm>
#include <cmath>

#include "rules/season/Calendar.h"
#include "rules/season/Competition.h"

namespace fs::league {

namespace {

constexpr std::int32_t kQualifierWeeks = 9, kGroupWeeks = 15;

// The size also tells which competition a kept list belongs to: ten entries can only be the
// qualifier's, sixteen only the group's. The 0 for None makes callers treat it as nothing kept.
std::size_t teamsOf(Competition which) {
  switch (which) {
    case Competition::Qualifier:
      return 10;
    case Competition::Group:
      return 16;
    case Competition::None:
      break;
  }
  return 0;
}

Competition ofWeek(std::int64_t week) {
  switch (competition::leagueOf(week)) {
    case competition::League::Qualifier:
      return Competition::Qualifier;
    case competition::League::Group:
      return Competition::Group;
    case competition::League::None:
      break;
  }
  return Competition::None;
}

// A count of a kept entry: a whole number from 0 up, else nothing.
bool readCount(const nlohmann::json& entry, const char* field, std::int32_t& out) {
  const auto it = entry.find(field);
  if (it == entry.end()) return false;
  const auto v = valueFromJson(*it, ValueType::Integer);
  if (!v || std::get<std::int32_t>(*v) < 0) return false;
  out = std::get<std::int32_t>(*v);
  return true;
}

// The whole part of a point counter, from 0 to `most`; a counter that is no
// number counts as 0.
std::int32_t wins(double points, std::int32_t most) {
  if (!std::isfinite(points) || points <= 0) return 0;
  // The cap at the matches played keeps the losses, worked out as played minus won, from going
  // below 0.
  return static_cast<std::int32_t>(std::min<double>(std::floor(points), most));
}

void reckonInto(std::span<const double> points, std::int32_t played, std::span<TeamRecord> out) {
  for (std::size_t i = 0; i < points.size() && i < out.size(); ++i) {
    // After 4 weeks a counter of 3 gives 4 played, 3 won, 1 lost; a counter of 6 is cut to 4 and
    // gives 4, 4, 0.
    const std::int32_t won = wins(points[i], played);
    out[i] = {played, won, played - won};
  }
}

std::vector<TeamRecord> reckoned(std::span<const double> points, std::int32_t played) {
  std::vector<TeamRecord> out(points.size());
  reckonInto(points, played, out);
  return out;
}

// The kept count of a competition into `out`, which holds one entry per team
// slot; false (and `out` unspecified) when the career keeps none of it.
bool keptInto(const Career& c, Competition which, std::span<TeamRecord> out) {
  const std::size_t teams = teamsOf(which);
  // A list left from the other competition fails this size test, so its counts are never read as
  // this one's.
  if (teams == 0 || c.leagueRecord.size() != teams || out.size() != teams) return false;
  for (std::size_t i = 0; i < teams; ++i) {
    const nlohmann::json& entry = c.leagueRecord[i];
    TeamRecord& t = out[i];
    // One unreadable entry rejects the whole list, so kept and reckoned figures are never mixed in
    // one table.
    if (!entry.is_object() || !readCount(entry, "played", t.played) ||
        !readCount(entry, "won", t.won) || !readCount(entry, "lost", t.lost)) {
      return false;
    }
  }
  return true;
}

// One more match for a team, the counts kept within the store's numbers.
void addMatch(TeamRecord& t, bool won) {
  constexpr std::int32_t kMost = INT32_MAX;
  if (t.played < kMost) ++t.played;
  std::int32_t& n = won ? t.won : t.lost;
  if (n < kMost) ++n;
}

}  // namespace

std::int32_t weeksPlayed(Competition which, std::int32_t weekCounter) {
  switch (which) {
    case Competition::Qualifier:
      // Week 2 is played once the counter reads 3, week 18 once it reads 19.
      return std::clamp<std::int32_t>((std::max<std::int32_t>(weekCounter, 1) - 1) / 2, 0,
                                      kQualifierWeeks);
    case Competition::Group:
      // The counter is one ahead of the week played: 22 gives 0, 23 gives 1 and 37 gives all 15.
      return std::clamp<std::int32_t>(weekCounter - kFirstGroupWeek, 0, kGroupWeeks);
    case Competition::None:
      break;
  }
  return 0;
}

std::vector<TeamRecord> keptRecord(const Career& c, Competition which) {
  std::vector<TeamRecord> out(teamsOf(which));
  // An empty result means that no usable count is kept, which is not the same as a list of zeros.
  if (!keptInto(c, which, out)) return {};
  return out;
}

std::vector<TeamRecord> recordOf(const Career& c, Competition which,
                                 std::span<const double> points) {
  std::vector<TeamRecord> out(points.size());
  recordInto(c, which, points, out);
  return out;
}

void recordInto(const Career& c, Competition which, std::span<const double> points,
                std::span<TeamRecord> out) {
  // On a size mismatch out is left untouched.
  if (out.size() != points.size()) return;
  if (points.size() == teamsOf(which) && keptInto(c, which, out)) return;
  // A failed keptInto may have filled part of out; with equal sizes this overwrites every entry.
  reckonInto(points, weeksPlayed(which, c.dqz), out);
}

void countWeek(Career& c, std::int64_t week, const std::array<std::int32_t, 8>& results,
               Changes& changed) {
  if (!c.keepsMemory) return;
  const Competition which = ofWeek(week);
  const std::size_t teams = teamsOf(which);
  if (teams == 0) return;
  // After a change of competition the old list has the wrong size and comes back empty, so the new
  // count starts from the points.
  std::vector<TeamRecord> count = keptRecord(c, which);
  if (count.empty()) {
    // No count kept yet: the record the points tell, which already holds this week.
    c.leagueRecord = toRecords(
        reckoned(std::span<const double>(c.zdjf.data(), teams), weeksPlayed(which, c.dqz)));
    changed.write(Field::leagueRecord);
    return;
  }
  const std::vector<competition::Pair> pairs = competition::pairs(c, week);
  for (std::size_t k = 0; k < pairs.size() && k < results.size(); ++k) {
    const competition::Pair& p = pairs[k];
    // Read the same way as in competition::award, so that wins and points stay in step.
    const bool leftWon = results[k] == 1;
    // A negative row would turn into a huge index here and be skipped by the size checks below.
    const auto left = static_cast<std::size_t>(p.leftRow);
    const auto right = static_cast<std::size_t>(p.rightRow);
    if (left < count.size()) addMatch(count[left], leftWon);
    if (right < count.size()) addMatch(count[right], !leftWon);
  }
  c.leagueRecord = toRecords(count);
  changed.write(Field::leagueRecord);
}

void restartRecord(Career& c, Competition which, Changes& changed) {
  if (!c.keepsMemory) return;
  // The zeros count as a kept record, so the next countWeek adds to them instead of reckoning from
  // the points. For None the list becomes empty.
  c.leagueRecord = toRecords(std::vector<TeamRecord>(teamsOf(which)));
  changed.write(Field::leagueRecord);
}

Records toRecords(const std::vector<TeamRecord>& teams) {
  Records out;
  out.reserve(teams.size());
  for (const TeamRecord& t : teams) {
    // These keys must match the ones keptInto reads, or each stored count would be rejected.
    out.push_back({{"played", t.played}, {"won", t.won}, {"lost", t.lost}});
  }
  return out;
}

}  // namespace fs::league
