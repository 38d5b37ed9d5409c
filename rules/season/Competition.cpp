/*
 * Turns a week number and the career's stored lists into the season's pairs, points, closes and
 * playoff results. League weeks take their pairs from the pairing tables, award adds the points to
 * zdjf, and the two closes rank those counters through league::placeOrder. The group close copies
 * the ranking into pm and seeds tidsArr from it; playoffResult then reads the next opponent off
 * the front of that list. Order matters: award must have counted a league's last week before scjs
 * or scjs2 ranks it, and tijsFun has work to do only once tijs is 1.
 */
#include "rules/season/Competition.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/CompetitionTexts.h"
#include "content/Pairings.h"
#include "content/Texts.h"
#include "platform/Cat.h"
#include "rules/career/Money.h"
#include "rules/season/Calendar.h"
#include "rules/season/League.h"

namespace fs::competition {

namespace {

constexpr int kFirstQualifierWeek = 2;
constexpr int kQualifierRows = 10, kGroupRows = 16;
constexpr int kLastPlayoffPlace = 10;
constexpr int kChampionFunds = 500, kChampionWage = 50;

constexpr text::Edition kOriginal = text::Edition::Original;

// The seeding table: by group place, the places of the opponents in the order met.
const std::array<std::vector<int>, kLastPlayoffPlace + 1>& seedingTable() {
  // Each row is as long as the run from that place's first playoff week to week 50: place 1 starts
  // in week 47 and has four opponents, place 5 starts in week 45 and has six, place 7 starts in
  // week 44 and has seven. A shorter row would leave a playoff week without an opponent.
  static const std::array<std::vector<int>, kLastPlayoffPlace + 1> table{{
      {},                      // no place 0
      {5, 4, 3, 2},            // 1
      {5, 4, 3, 1},            // 2
      {6, 5, 4, 2, 1},         // 3
      {6, 5, 3, 2, 1},         // 4
      {7, 6, 4, 3, 2, 1},      // 5
      {7, 5, 4, 3, 2, 1},      // 6
      {10, 6, 5, 4, 3, 2, 1},  // 7
      {9, 6, 5, 4, 3, 2, 1},   // 8
      {8, 6, 5, 4, 3, 2, 1},   // 9
      {7, 6, 5, 4, 3, 2, 1},   // 10
  }};
  return table;
}

// The playoff rounds by the week the match is played in, with their prizes
// on a loss; their words are the text table's ("after.round.W", "after.lost.W",
// "after.won.W"), here in the original edition.
constexpr std::array<std::array<int, 3>, 7> kRoundPrizes{{{44, 30, 10},
                                                          {45, 40, 15},
                                                          {46, 50, 20},
                                                          {47, 100, 25},
                                                          {48, 150, 30},
                                                          {49, 200, 35},
                                                          {50, 250, 40}}};

// The table's texts are literals, so their views end in a null character.
const char* originalText(const std::string& id) {
  // An id the table lacks gives an empty string rather than null, so the fields of a Round can be
  // read without a check.
  const text::Entry* entry = text::find(id);
  return entry == nullptr ? "" : entry->in(kOriginal).data();
}

// Keeps the round table together with the strings its wonHead pointers point into. Copying is
// deleted because the rounds of a copy would still point into the heads of the object they came
// from.
struct Rounds {
  std::array<Round, 7> rounds{};
  std::array<std::string, 7> heads;  // the won notice up to the next opponent's tag
  Rounds() {
    for (std::size_t i = 0; i < rounds.size(); ++i) {
      const int week = kRoundPrizes[i][0];
      // Filling the team with nothing leaves just the words around the tag. The head must be final
      // before c_str() is taken below, since a later assignment could move its characters. A week
      // without a won text ends with an empty head, whatever get gave for the missing id.
      heads[i] = text::get(kOriginal, cat("after.won.", week), {{"team", ""}});
      if (text::find(cat("after.won.", week)) == nullptr) heads[i].clear();
      rounds[i] = {week,
                   originalText(cat("after.round.", week)),
                   originalText(cat("after.lost.", week)),
                   heads[i].c_str(),
                   kRoundPrizes[i][1],
                   kRoundPrizes[i][2]};
    }
  }
  Rounds(const Rounds&) = delete;
  Rounds& operator=(const Rounds&) = delete;
};

const std::array<Round, 7>& rounds() {
  // Built on the first call and kept until the program ends, so the pointers roundOf hands out
  // stay valid.
  static const Rounds r;
  return r.rounds;
}

// A place as the group close's notice names it: "1st" to "16th", or the bare number in 中文.
std::string placeWord(text::Edition e, int place) {
  if (e == text::Edition::Chinese) return std::to_string(place);
  const char* ending = place == 1 ? "st" : place == 2 ? "nd" : place == 3 ? "rd" : "th";
  return std::to_string(place) + ending;
}

// Both prizes of a close or a round, and the season's prize money.
void payPrize(Career& c, SeasonStory& story, int funds, int wage) {
  // Only the funds are totalled in the story; the wage raises gongzi alone. Nothing is noted here,
  // so the caller must note zhiji, gongzi and seasonHistory.
  c.zhiji = money::plusUnits(c.zhiji, funds);
  c.gongzi = money::plusUnits(c.gongzi, wage);
  story.prize = money::plusUnits(story.prize, funds);
}

}  // namespace

League leagueOf(std::int64_t week) {
  if (week >= kFirstQualifierWeek && week <= kQualifierCloseWeek && week % 2 == 0) {
    return League::Qualifier;
  }
  if (week >= kFirstGroupWeek && week <= kGroupCloseWeek) return League::Group;
  return League::None;
}

int pairsOf(std::int64_t week) {
  switch (leagueOf(week)) {
    case League::Qualifier:
      return content::kQualifierPairs;
    case League::Group:
      return content::kGroupPairs;
    case League::None:
      break;
  }
  return 0;
}

// Only the text of the first pair's left side is replaced by ZDMC. Its leftRow still comes from
// the pairing table, so award finds the right counter whatever the team is called.
std::vector<Pair> pairs(const Career& c, std::int64_t week) {
  std::vector<Pair> out;
  const League league = leagueOf(week);
  if (league == League::None) return out;
  // Round r of the week's league, and the team table its indices point into.
  const bool qualifier = league == League::Qualifier;
  // Both tables count their rounds from 0: week 2 gives 1 - 1 = 0 and week 18 gives 8, while week
  // 22 gives 0 and week 36 gives 14. The early return above keeps other weeks from becoming an
  // index.
  const auto round = static_cast<std::size_t>(qualifier ? week / 2 - 1 : week - kFirstGroupWeek);
  const content::Pairing* slots = qualifier ? content::qualifierPairings()[round].data()
                                            : content::groupPairings()[round].data();
  const int count = pairsOf(week);
  auto tag = [&](int row) -> const std::string& {
    return qualifier ? c.lsJBa[static_cast<std::size_t>(row)]
                     : c.lsJBb[static_cast<std::size_t>(row)];
  };
  out.reserve(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) {
    const content::Pairing& p = slots[k];
    out.push_back({tag(p.left), tag(p.right), p.left, p.right});
  }
  // Slot 1 is the user's match: the team's own name on the left.
  out.front().left = c.ZDMC;
  return out;
}

std::vector<Pair> openWeek(Career& c) {
  std::vector<Pair> out = pairs(c, c.dqz);
  if (!out.empty()) c.dsmc = out.front().right;
  return out;
}

std::optional<std::string> nextOpponent(const Career& c) {
  const std::int32_t w = c.dqz;
  // Weeks 1 and 2 give row 0, week 3 gives row 1 and week 18 gives 19 / 2 - 1 = 8. The row comes
  // straight from the week, not from the pairing table, so the answer agrees with openWeek only
  // while slot 1 of round r pairs the user with row r.
  if (w >= 1 && w <= kLastQualifierWeek) {
    return c.lsJBa[static_cast<std::size_t>((w + 1) / 2 - 1)];  // W / 2 rounded up, minus 1
  }
  if (w > kLastQualifierWeek && w < kFirstGroupWeek) return c.lsJBb[0];
  if (w >= kFirstGroupWeek && w <= kLastGroupWeek) {
    return c.lsJBb[static_cast<std::size_t>(w - kFirstGroupWeek)];
  }
  if (w > kLastGroupWeek && c.tijs == 0 && !c.tidsArr.empty()) return c.tidsArr.front();
  return std::nullopt;
}

int playedWeek(const Career& c) {
  // Counters 2 to 53 stand for played weeks 1 to 52; 53 is allowed because the counter has then
  // moved past the last week.
  if (c.dqz < 2 || c.dqz > 53) return 0;
  return c.dqz - 1;
}

bool award(Career& c, std::int64_t week, const std::array<std::int32_t, 8>& results,
           Changes& changed) {
  const int count = pairsOf(week);
  if (count == 0) return false;
  const std::vector<Pair> week_pairs = pairs(c, week);
  for (int k = 0; k < count; ++k) {
    const Pair& p = week_pairs[static_cast<std::size_t>(k)];
    // Any result other than 1 gives the point to the right team, so a pair always hands out
    // exactly one point.
    const int row = results[static_cast<std::size_t>(k)] == 1 ? p.leftRow : p.rightRow;
    c.zdjf[static_cast<std::size_t>(row)] += 1;
  }
  changed.write(Field::zdjf);
  return true;
}

Fans fansAfter(Career& c, Random& rng, bool won, Changes& changed) {
  Fans out;
  out.change = rng.wholeNumber(kFansMost);
  // The sum is made in 64 bits so that a win near the 32-bit limit cannot overflow before the
  // clamp. With 120 fans and a loss of 300, moved is -180 and the count becomes 0, while the
  // change and the text still say 300.
  const std::int64_t moved = static_cast<std::int64_t>(c.fssl) + (won ? out.change : -out.change);
  c.fssl = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(moved, 0, std::numeric_limits<std::int32_t>::max()));
  // The streak is read as it stands, so the line includes this match only if the caller has
  // already counted it in lxcc or lxbc.
  out.text = fansLine(kOriginal, won, won ? c.lxcc : c.lxbc, out.change);
  changed.write(Field::fssl);
  return out;
}

std::vector<int> places(const Career& c, League league) {
  const int rows = league == League::Qualifier ? kQualifierRows
                   : league == League::Group   ? kGroupRows
                                               : 0;
  std::vector<int> out(static_cast<std::size_t>(rows));
  league::placeOrder(std::span<const double>(c.zdjf.data(), out.size()), out);
  return out;
}

int ourPlace(const Career& c, League league) {
  // That is row 9 of the qualifier or row 15 of the group. For League::None the list is empty, the
  // loop never runs and the answer is 0, meaning no place.
  const std::vector<int> order = places(c, league);
  // The user's row is the last of the team table.
  const int ours = static_cast<int>(order.size()) - 1;
  for (std::size_t p = 0; p < order.size(); ++p) {
    if (order[p] == ours) return static_cast<int>(p) + 1;
  }
  return 0;
}

QualifierClose scjs(Career& c, Changes& changed) {
  QualifierClose out;
  // The place must be taken before the counters are cleared below, because the ranking is worked
  // out from them.
  out.place = ourPlace(c, League::Qualifier);
  out.won = out.place == 1;
  SeasonStory& story = thisSeason(c);
  story.qualifier = out.place;
  if (out.won) {
    payPrize(c, story, 10, 2);
    c.sj = 1;
  }
  out.notice = qualifierCloseNotice(kOriginal, out.won);
  // The group starts from zero points, whoever won.
  std::fill_n(c.zdjf.begin(), kQualifierRows, 0.0);
  for (Field f : {Field::gongzi, Field::zhiji, Field::sj, Field::zdjf, Field::seasonHistory}) {
    changed.write(f);
  }
  return out;
}

GroupClose scjs2(Career& c, Changes& changed) {
  GroupClose out;
  // Kept for the ranking names below; ourPlace ranks the same counters again and so agrees with
  // it. Unlike scjs, this close leaves zdjf alone, and the final table can still be shown until
  // league::clearCountersAfterTheGroup empties it.
  const std::vector<int> order = places(c, League::Group);
  out.place = ourPlace(c, League::Group);
  SeasonStory& story = thisSeason(c);
  story.group = out.place;
  if (out.place < 1 || out.place > kLastPlayoffPlace) {
    out.notice = groupCloseNotice(kOriginal, out.place);
    changed.write(Field::seasonHistory);
    return out;
  }
  if (out.place <= 2) {
    payPrize(c, story, 30, 10);
    c.sj = 2;
  } else {
    payPrize(c, story, 10, 5);
    c.sj = 3;
  }
  // pm has to be filled before tidsFun runs, since the seeding picks its opponents from these
  // names.
  for (std::size_t p = 0; p < c.pm.size(); ++p) {
    c.pm[p] = c.lsJBb[static_cast<std::size_t>(order[p])];
  }
  tidsFun(c, out.place);
  out.notice = groupCloseNotice(kOriginal, out.place);
  // The prize, the ranking names and the seeding land together: a stop
  // before the notice's OK keeps the playoff place.
  for (Field f : {Field::gongzi, Field::zhiji, Field::sj, Field::pm, Field::tidsArr, Field::jhspm,
                  Field::seasonHistory}) {
    changed.write(f);
  }
  return out;
}

const std::vector<int>& seedingOf(int place) {
  static const std::vector<int> none;
  if (place < 1 || place > kLastPlayoffPlace) return none;
  return seedingTable()[static_cast<std::size_t>(place)];
}

// Place 3 has the seeding 6, 5, 4, 2, 1, so the list becomes pm[5], pm[4], pm[3], pm[1], pm[0].
// The old list is dropped only after the place has proved valid.
bool tidsFun(Career& c, int place) {
  const std::vector<int>& opponents = seedingOf(place);
  if (opponents.empty()) return false;
  c.tidsArr.clear();
  for (int p : opponents) c.tidsArr.push_back(c.pm[static_cast<std::size_t>(p - 1)]);
  c.jhspm = place;
  return true;
}

const Round* roundOf(std::int64_t week) {
  for (const Round& r : rounds()) {
    if (r.week == week) return &r;
  }
  return nullptr;
}

// A win before the final pays nothing: money comes only with the loss that ends a run or with the
// title. Ending the run sets tijs but leaves the opponent list to tijsFun.
PlayoffResult playoffResult(Career& c, std::int64_t week, bool won, Changes& changed) {
  PlayoffResult out;
  const Round* round = roundOf(week);
  if (round == nullptr) return out;
  out.shown = true;
  SeasonStory& story = thisSeason(c);
  story.round = round->week;
  story.roundWon = won ? 1 : 0;
  // The final is tested before the empty list because a full list is used up by week 50; the other
  // way round, a champion would be told that nobody is left.
  if (!won) {
    out.kind = PlayoffNotice::Lost;
    payPrize(c, story, round->funds, round->wage);
    out.runEnded = true;
  } else if (round->week == kFinalWeek) {
    out.kind = PlayoffNotice::Champion;
    payPrize(c, story, kChampionFunds, kChampionWage);
    out.runEnded = true;
  } else if (c.tidsArr.empty()) {
    // The list held fewer opponents than the rank has playoff weeks: nobody
    // is left to name or to meet, so the run ends with this win.
    out.kind = PlayoffNotice::NobodyLeft;
    out.runEnded = true;
  } else {
    out.kind = PlayoffNotice::Next;
    // The front is read and not removed, so the opponent just beaten must have left the list
    // before this call, or it would be named again.
    out.next = c.tidsArr.front();
  }
  out.text = playoffNotice(kOriginal, week, out.kind, out.next);
  if (out.runEnded) c.tijs = 1;
  for (Field f : {Field::tijs, Field::gongzi, Field::zhiji, Field::seasonHistory}) {
    changed.write(f);
  }
  return out;
}

void tijsFun(Career& c, Changes& changed) {
  // tijs stays 1 afterwards, so a repeated call ends in the same state.
  if (c.tijs != 1) return;
  c.tidsArr.clear();
  c.dsint = 0;
  changed.write(Field::dsint);
  changed.remove(Field::tidsArr);
}

SeasonStory& thisSeason(Career& c) {
  auto& history = c.seasonHistory;
  // Only the last entry is compared, so the season being played must stay at the end of the
  // history.
  if (history.empty() || history.back().season != c.season) {
    SeasonStory next;
    next.season = c.season;
    history.push_back(next);
  }
  SeasonStory& story = history.back();
  // Every call stamps the week counter on the entry, so even asking for it changes the career;
  // currentStory is the way to read only. The reference holds until the history next grows.
  story.week = c.dqz;
  return story;
}

const SeasonStory* currentStory(const Career& c) {
  if (c.seasonHistory.empty() || c.seasonHistory.back().season != c.season) return nullptr;
  return &c.seasonHistory.back();
}

int seasonNumber(const Career& c) { return c.season; }

std::string fansLine(text::Edition e, bool won, std::int64_t streak, int change) {
  // The change is passed without a sign; the choice of text tells a gain from a loss.
  return text::get(e, won ? "after.fans.won" : "after.fans.lost",
                   {{"streak", std::to_string(streak)}, {"fans", std::to_string(change)}});
}

Notice qualifierCloseNotice(text::Edition e, bool won) {
  return {text::get(e, won ? "after.qualifier.won" : "after.cupResults"), text::get(e, "after.ok")};
}

Notice groupCloseNotice(text::Edition e, int place) {
  if (place < 1 || place > kLastPlayoffPlace) {
    return {text::get(e, "after.cupResults"), text::get(e, "after.ok")};
  }
  return {text::get(e, "after.group.won", {{"place", placeWord(e, place)}}),
          text::get(e, "after.confirm")};
}

std::string playoffNotice(text::Edition e, std::int64_t week, PlayoffNotice kind,
                          std::string_view next) {
  // Lost, NobodyLeft and Next build their text ids from the week, so they need one of the weeks 44
  // to 50.
  switch (kind) {
    case PlayoffNotice::Lost:
      return text::get(e, cat("after.lost.", week));
    case PlayoffNotice::Champion:
      return text::get(e, "after.champion");
    case PlayoffNotice::NobodyLeft:
      return text::get(e, "after.nobodyLeft", {{"round", text::get(e, cat("after.round.", week))}});
    case PlayoffNotice::Next:
      return text::get(e, cat("after.won.", week), {{"team", std::string(next)}});
    case PlayoffNotice::None:
      break;
  }
  return {};
}

}  // namespace fs::competition
