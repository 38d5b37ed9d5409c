/*
 * Decides a finished match from the two gaps and applies the result to the career in two parts. A
 * table of tests is tried from the top, and team ability settles whatever no row claims.
 * `applyMatchEnd` advances the week and `applyMatchClose` reads that advanced week for its signal,
 * so the end's part comes first. Both note the touched fields in `changed` and save nothing
 * themselves.
 */
#include "rules/match/MatchOutcome.h"

#include <array>
#include <cmath>
#include <limits>

#include "content/MatchLines.h"
#include "rules/career/Money.h"

namespace fs::match {

namespace {

struct ResultRow {
  bool (*holds)(std::int64_t E, std::int64_t G);  // the row's test on the gaps
  bool won;
};

// Rows 1 to 6; rows 7 and 8 are decided by the teams' ability.
constexpr std::array<ResultRow, 6> kGapRows{{
    {[](std::int64_t E, std::int64_t G) { return E > 2000 && G > 2000; }, true},
    {[](std::int64_t E, std::int64_t G) { return E > 4000 && G >= 0; }, true},
    {[](std::int64_t E, std::int64_t G) { return E >= 0 && G > 4000; }, true},
    {[](std::int64_t E, std::int64_t G) { return E < -2000 && G <= -2000; }, false},
    {[](std::int64_t E, std::int64_t G) { return E <= 0 && G < -4000; }, false},
    {[](std::int64_t E, std::int64_t G) { return E < -4000 && G <= 0; }, false},
}};

constexpr int kTeamAbilityWinRow = 7;
constexpr int kTeamAbilityLossRow = 8;
constexpr int kLastQualifyingWeek = 38;  // above it a match is a playoff match

// One more, without running past the counter's range (a stored value may stand at its end).
std::int32_t plusOne(std::int32_t v) {
  return v < std::numeric_limits<std::int32_t>::max() ? v + 1 : v;
}

// Within 4 of the maximum the value stays as it is; it is not raised to the maximum.
std::int32_t plusFive(std::int32_t v) {
  return v <= std::numeric_limits<std::int32_t>::max() - 5 ? v + 5 : v;
}

}  // namespace

std::string_view MatchOutcome::closing(text::Edition e) const {
  return content::closingLine(row, e);
}
std::string_view MatchOutcome::text(text::Edition e) const { return content::resultText(row, e); }

MatchOutcome resultRule(std::int64_t E, std::int64_t G, std::int64_t ourAbility,
                        std::int64_t theirAbility) {
  // The row number is the table index plus one, so reordering the table changes the number as well
  // as the priority. E 3000 with G -500 fits none of the six tests and falls through to ability.
  for (std::size_t i = 0; i < kGapRows.size(); ++i) {
    if (kGapRows[i].holds(E, G)) return {static_cast<int>(i) + 1, kGapRows[i].won};
  }
  if (ourAbility >= theirAbility) return {kTeamAbilityWinRow, true};
  return {kTeamAbilityLossRow, false};
}

double winBonus(double zhiji) { return money::plusUnits(zhiji, 1); }

void applyMatchEnd(Career& c, bool won, Changes& changed) {
  if (won) {
    c.zhiji = winBonus(c.zhiji);
    changed.write(Field::zhiji);
  }
  // The week is tested before it is raised: a match in week 38 leaves the list alone, although
  // `dqz` is 39 afterwards.
  if (c.dqz > kLastQualifyingWeek && !c.tidsArr.empty()) c.tidsArr.erase(c.tidsArr.begin());
  changed.write(Field::tidsArr);
  c.dqz = plusOne(c.dqz);
  changed.write(Field::dqz);
  c.dsint = plusFive(c.dsint);
  changed.write(Field::dsint);
}

MatchClose applyMatchClose(Career& c, bool won, Random& rng, Changes& changed) {
  MatchClose out;
  if (won) {
    out.results[0] = 1;
    c.lxcc = plusOne(c.lxcc);
    c.lxbc = 0;
    c.scshu = plusOne(c.scshu);
  } else {
    c.lxbc = plusOne(c.lxbc);
    c.lxcc = 0;
    out.results[0] = 0;
  }
  out.signal = c.dqz > kLastQualifyingWeek ? 2 : 1;
  // The current streaks are already updated here, so a win that takes `lxcc` from 4 to 5 lifts a
  // best of 4 to 5 in the same call.
  if (c.lxbc > c.lxbczg) c.lxbczg = c.lxbc;
  if (c.lxcc > c.lxcczg) c.lxcczg = c.lxcc;
  // The week's other pairings, decided by fair coins.
  for (std::size_t k = 1; k < out.results.size(); ++k) out.results[k] = rng.wholeNumber(2) - 1;
  for (Field f : {Field::scshu, Field::lxbc, Field::lxcc, Field::lxbczg, Field::lxcczg}) {
    changed.write(f);
  }
  return out;
}

}  // namespace fs::match
