/*
 * Keeps a running count of the season's matches as a single JSON record, and at the season's end
 * turns it, the season story and the players' numbers into a review appended to a list. noteMatch
 * reads the count, changes it and writes it back; closeSeason stores what reviewSoFar gathers and
 * then starts the count and the numbers afresh. firstUnseen and reviewOfSeason return indexes for
 * reviewAt and markSeen; the list grows only at its end here, so an index stays good. Changes are
 * made in memory and named in `changed`, with no flush here.
 */
#include "rules/season/SeasonReview.h"

#include <cmath>
#include <limits>

#include "rules/career/StoredFields.h"
#include "rules/season/Competition.h"
#include "rules/season/League.h"
#include "rules/season/LeagueRecord.h"

namespace fs::review {

namespace {

using nlohmann::json;

constexpr std::int32_t kFirstMatchWeek = 2;  // no match is played before week 2
constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();

// Stops at the type's top value, since overflowing a signed integer is undefined.
void plusOne(std::int32_t& n) {
  if (n < kMost) ++n;
}

// The keys must match those keptTally reads, or it rejects the record.
json tallyJson(const SeasonTally& t) {
  return {{"won", t.won}, {"lost", t.lost}, {"run", t.run}, {"best", t.best}, {"from", t.from}};
}

// Whether a leader's count beats the one before: more, or as many in fewer matches.
bool leads(const match::PlayerNumbers& n, std::int32_t value,
           const std::optional<match::PlayerNumbers>& so, std::int32_t soValue) {
  if (value <= 0) return false;
  if (!so) return true;
  // On a full tie the earlier entry stays: 12 kills in 5 matches replace 12 in 6, but not another
  // 12 in 5.
  return value > soValue || (value == soValue && n.played < so->played);
}

}  // namespace

std::optional<SeasonTally> keptTally(const Career& c) {
  if (c.seasonRecord.size() != 1 || !c.seasonRecord.front().is_object()) return std::nullopt;
  const json& j = c.seasonRecord.front();
  SeasonTally t;
  for (auto [field, out] :
       {std::pair{"won", &t.won}, std::pair{"lost", &t.lost}, std::pair{"run", &t.run},
        std::pair{"best", &t.best}, std::pair{"from", &t.from}}) {
    // The fallback -1 is no possible count, so one bad field voids the whole tally instead of
    // passing as 0.
    const std::int32_t v = countOr(j, field, -1);
    if (v < 0) return std::nullopt;
    *out = v;
  }
  return t;
}

// 0, which a review uses for "not counted", fails; 1 and 2 pass; from 3 on, a match of week 2
// could be missing.
bool wholeSeason(std::int32_t from) { return from >= 1 && from <= kFirstMatchWeek; }

void noteMatch(Career& c, std::int32_t week, bool won, Changes& changed) {
  if (!c.keepsMemory) return;
  SeasonTally t;
  if (auto kept = keptTally(c)) {
    t = *kept;
  } else {
    // Nothing counted yet: a store from before the count, which counts from here.
    t.from = std::max(week, 1);
  }
  if (won) {
    plusOne(t.won);
    plusOne(t.run);
    // Two wins, a loss and a win take `run` through 1, 2, 0, 1 while `best` stays at 2.
    t.best = std::max(t.best, t.run);
  } else {
    plusOne(t.lost);
    t.run = 0;
  }
  // Replacing the whole list restores the single record keptTally demands, whatever was there
  // before.
  c.seasonRecord = {tallyJson(t)};
  changed.write(Field::seasonRecord);
}

Leaders leadersOf(const std::vector<match::PlayerNumbers>& numbers) {
  Leaders out;
  for (const match::PlayerNumbers& n : numbers) {
    // The 0 for an empty leader only avoids reading through it; leads accepts a first positive
    // value before comparing.
    if (leads(n, n.kills, out.kills, out.kills ? out.kills->kills : 0)) out.kills = n;
    if (leads(n, n.assists, out.assists, out.assists ? out.assists->assists : 0)) out.assists = n;
    if (leads(n, n.best, out.best, out.best ? out.best->best : 0)) out.best = n;
  }
  return out;
}

// The result points into `numbers`, so it must not be used after that vector changes or is gone.
const match::PlayerNumbers* numbersOf(const std::vector<match::PlayerNumbers>& numbers,
                                      std::int32_t id, const std::string& name) {
  for (const match::PlayerNumbers& n : numbers) {
    // For id 0 the entry's id must be 0 too, so a database player with the same handle is not
    // taken for the legend.
    if (id != 0 ? n.id == id : n.id == 0 && n.name == name) return &n;
  }
  return nullptr;
}

json toJson(const SeasonReview& r) {
  return {{"season", r.season},
          {"qualifier", r.qualifier},
          {"group", r.group},
          {"round", r.round},
          {"roundWon", r.roundWon},
          {"prize", r.prize},
          {"won", r.won},
          {"lost", r.lost},
          {"bestRun", r.bestRun},
          {"countedFrom", r.countedFrom},
          {"players", match::toRecords(r.players)},
          {"seen", r.seen}};
}

std::optional<SeasonReview> reviewFromJson(const json& j) {
  if (!j.is_object()) return std::nullopt;
  SeasonReview r;
  r.season = countOr(j, "season");
  r.qualifier = countOr(j, "qualifier");
  r.group = countOr(j, "group");
  r.round = countOr(j, "round");
  r.roundWon = countOr(j, "roundWon");
  if (const auto prize = finiteNumber(j, "prize")) r.prize = *prize;
  r.won = countOr(j, "won");
  r.lost = countOr(j, "lost");
  r.bestRun = countOr(j, "bestRun");
  r.countedFrom = countOr(j, "countedFrom");
  const auto players = j.find("players");
  if (players != j.end() && players->is_array()) {
    for (const json& p : *players) {
      if (auto n = match::numbersFromJson(p)) r.players.push_back(std::move(*n));
    }
  }
  const auto seen = j.find("seen");
  // Only an explicit false counts as unseen, the same test firstUnseen makes.
  r.seen = seen == j.end() || !seen->is_boolean() || seen->get<bool>();
  return r;
}

SeasonReview reviewSoFar(const Career& c) {
  SeasonReview r;
  r.season = competition::seasonNumber(c);
  if (const SeasonStory* story = competition::currentStory(c)) {
    r.qualifier = story->qualifier;
    r.group = story->group;
    r.round = story->round;
    r.roundWon = story->roundWon;
    r.prize = story->prize;
  }
  if (const auto t = keptTally(c)) {
    r.won = t->won;
    r.lost = t->lost;
    r.bestRun = t->best;
    // A stored start of 0 is raised to 1, because 0 here would say that no count was kept.
    r.countedFrom = std::max(t->from, 1);
  }
  r.players = match::seasonNumbers(c);
  return r;
}

void closeSeason(Career& c, Changes& changed) {
  if (!c.keepsMemory) return;
  // Must come before the clears below, which would empty its players and record. `seen` is still
  // false, so firstUnseen will find it.
  c.seasonReviews.push_back(toJson(reviewSoFar(c)));
  changed.write(Field::seasonReviews);
  // The next season counts from zero.
  c.seasonStats.clear();
  changed.remove(Field::seasonStats);
  // A zero tally is stored rather than an empty list, so the next season counts from week 1 and
  // not from its first match.
  c.seasonRecord = {tallyJson(SeasonTally{})};
  changed.write(Field::seasonRecord);
  league::restartRecord(c, league::Competition::Qualifier, changed);
}

std::optional<std::size_t> firstUnseen(const Career& c) {
  // Asked on every frame tick of the hub: only the flag is read.
  for (std::size_t i = 0; i < c.seasonReviews.size(); ++i) {
    const json& r = c.seasonReviews[i];
    if (!r.is_object()) continue;
    const auto seen = r.find("seen");
    if (seen != r.end() && seen->is_boolean() && !seen->get<bool>()) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> reviewOfSeason(const Career& c, std::int32_t season) {
  // `i` stays one above the index because an unsigned index cannot pass below 0: three reviews are
  // tried as 2, 1, 0.
  for (std::size_t i = c.seasonReviews.size(); i > 0; --i) {
    const auto r = reviewFromJson(c.seasonReviews[i - 1]);
    if (r && r->season == season) return i - 1;
  }
  return std::nullopt;
}

std::optional<SeasonReview> reviewAt(const Career& c, std::size_t index) {
  if (index >= c.seasonReviews.size()) return std::nullopt;
  return reviewFromJson(c.seasonReviews[index]);
}

void markSeen(Career& c, std::size_t index, Changes& changed) {
  if (index >= c.seasonReviews.size()) return;
  json& record = c.seasonReviews[index];
  if (!record.is_object()) return;
  const auto seen = record.find("seen");
  if (seen == record.end() || !seen->is_boolean() || seen->get<bool>()) return;
  // Only the flag is changed in place, so anything in the record that reviewFromJson does not read
  // survives.
  record["seen"] = true;
  changed.write(Field::seasonReviews);
}

}  // namespace fs::review
