#pragma once
// The end of a match: the result from the two gaps (and from the teams' ability when both gaps are
// close), the closing line and the result text, and what the result changes in the career. The
// changes come in the two moments the match screen has: the end of the match (`gameover`: win
// bonus, playoff list, week, opponent pointer) and the tap that closes the result box
// (`guanbiFun`: streaks, total wins, the hub's signal). Neither writes the store: each returns the
// career fields it changed, for the career's save path (`save`) to write in one flush.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Random.h"
#include "shell/Career.h"

namespace fs::match {

struct MatchOutcome {
  int row = 0;       // the result row that decided, 1 to 8 (0 before the match has ended)
  bool won = false;  // `whoy`: 1 once the match is won
  std::string_view closing() const;  // the closing line under the commentary
  std::string_view text() const;     // the result box's text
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
// `dqz` + 1; `dsint` + 5. Returns the fields to save: `zhiji` on a win, then `tidsArr`, `dqz` and
// `dsint` always ("zhiji", "tidsarr", "dqz", "dsint").
std::vector<Field> applyMatchEnd(Career& c, bool won);

// `guanbiFun`'s changes, in this order: on a win `bsjg1` 1, `lxcc` + 1, `lxbc` 0, `scshu` + 1; on
// a loss `lxbc` + 1, `lxcc` 0, `bsjg1` 0; `bsjs` 2 when the (already advanced) week is above 38,
// else 1; the best streaks `lxbczg`, `lxcczg` raised to the current ones; `bsjg2`..`bsjg8` each 0
// or 1 by a fair draw, in that order (seven draws). Returns the fields to save: `scshu`, `lxbc`,
// `lxcc`, `lxbczg`, `lxcczg` (keys of the same names). `bsjs` and `bsjg` are not stored.
std::vector<Field> applyMatchClose(Career& c, ClassFields& cls, bool won, Random& rng);

// A match whose result box was not closed when the game stopped (`matchClose`
// holds {its week, 1 won / 0 lost}): its closing runs now, once, as the box's
// button would have run it, and is saved with the pending entry removed in
// one flush. A pending entry of another shape is dropped. True when a closing ran.
bool applyPendingClose(Career& c, ClassFields& cls, Random& rng);

}  // namespace fs::match
