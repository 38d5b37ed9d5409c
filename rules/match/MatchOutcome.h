#pragma once
// The end of a match: the result from the two gaps (and from the teams' ability when both gaps are
// close), the closing line and the result text, and what the result changes in the career: the
// end's part (win bonus, playoff list, week, opponent pointer) and the closing's (streaks, total
// wins, the hub's signal). Neither writes the store: each notes the career fields it changed, and
// the whole consequence of a match is saved in one flush (season/MatchResult.h).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/Texts.h"
#include "rules/career/Career.h"
#include "rules/career/Random.h"

namespace fs::match {

struct MatchOutcome {
  int row = 0;       // the result row that decided, 1 to 8 (0 before the match has ended)
  bool won = false;  // `whoy`: 1 once the match is won
  // The closing line under the commentary and the result box's text, in an edition.
  std::string_view closing(text::Edition e = text::Edition::Original) const;
  std::string_view text(text::Edition e = text::Edition::Original) const;
};

// The result rule. E the experience gap, G the economic gap at the end, our team ability (sum of
// `pzz` over `A1`..`A5`) and the opponent's; the first row that holds decides:
//   1 E > 2000 and G > 2000 win          5 E <= 0 and G < -4000 loss
//   2 E > 4000 and G >= 0 win            6 E < -4000 and G <= 0 loss
//   3 E >= 0 and G > 4000 win            7 our ability >= theirs win
//   4 E < -2000 and G <= -2000 loss      8 loss
MatchOutcome resultRule(std::int64_t E, std::int64_t G, std::int64_t ourAbility,
                        std::int64_t theirAbility);

// The win bonus on the transfer funds: in whole tenths, the funds cut to one decimal toward zero,
// then one unit more (25.37 gives 26.3).
double winBonus(double zhiji);

// `gameover`'s changes to the career, in this order: on a win the bonus on `zhiji`; from week 39
// on the next playoff opponent leaves `tidsArr` (whatever the result; an empty list stays empty);
// `dqz` + 1; `dsint` + 5. Notes "zhiji" (on a win), "tidsarr", "dqz" and "dsint" in `changed`.
void applyMatchEnd(Career& c, bool won, Changes& changed);

// The closing's part of a match: the streaks and the hub's signal with the week's slot results.
struct MatchClose {
  std::int32_t signal = 0;                // `bsjs`: 2 when the advanced week is above 38, else 1
  std::array<std::int32_t, 8> results{};  // `bsjg1`..`bsjg8`: ours, then the other pairings
};
// `guanbiFun`'s changes, in this order: on a win `bsjg1` 1, `lxcc` + 1, `lxbc` 0, `scshu` + 1; on
// a loss `lxbc` + 1, `lxcc` 0, `bsjg1` 0; the signal; the best streaks `lxbczg`, `lxcczg` raised
// to the current ones; `bsjg2`..`bsjg8` each 0 or 1 by a fair draw, in that order (seven draws).
// Notes "scshu", "lxbc", "lxcc", "lxbczg" and "lxcczg" in `changed`.
MatchClose applyMatchClose(Career& c, bool won, Random& rng, Changes& changed);

}  // namespace fs::match
