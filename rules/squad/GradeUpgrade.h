#pragma once
// The rules of the card grade upgrade: one paid attempt to raise a squad
// slot's card grade by one step. The attempt costs the player's transfer
// value; a success adds the step's bonus to all thirty attributes and 2 to the
// transfer value, a failure changes nothing but the funds. The payment and the
// outcome are noted together and the upgrade screen saves them in one flush,
// so a game stopped at any moment has either paid and drawn or done neither. No display: the
// upgrade screen `HEC` shows what these say.
#include <string>

#include "rules/career/Career.h"
#include "rules/career/Random.h"
#include "rules/squad/Market.h"

namespace fs::grade {

// What a step adds to the transfer value, in money units.
inline constexpr double kValueStep = 2;

// The draw of a step from a grade: the attempt draws r = ceil(u x n) and
// succeeds when r is 1. n is 1 for "Copper", 2 "Silver", 4 "Gold", 10
// "Titanium"; 0 for "Diamonds" and any other text, which have no step and no draw.
int odds(const std::string& grade);
// The grade one step up, or empty when there is none.
std::string next(const std::string& grade);
// What the step from a grade adds to each attribute: 1, 2, 4, 8; 0 without a step.
int bonus(const std::string& grade);

// A copy of the record after a step: every one of the thirty attributes plus
// `by` (no bound but the number type's), the transfer value plus 2 by the
// tenths rule, and the ability left as it was.
Player stepped(const Player& p, int by);

struct Result {
  // Whether the attempt was made and paid for; otherwise why not (nothing changed).
  market::Pay payment = market::Pay::NoPlayer;
  bool paid() const { return payment == market::Pay::CanPay; }
  double price = 0;  // what the attempt cost (or would have cost)
  bool success = false;
  std::string before;  // the grade the attempt was paid for
  std::string after;   // the grade after the attempt (the same on a failure)
  int bonus = 0;       // what each attribute gained
};

// The attempt for squad index 0..4 at `grade` (huanStr of ZHUI): the funds
// lose the player's transfer value (tenths rule), the grade table draws, and
// on a success the grade step, the bonus on all thirty attributes and the
// transfer value follow; the funds, and on a success the squad and the
// grades, are noted in `changed` for one flush. An attempt the funds do not
// pay for, one at a grade with no step, or one at an index outside the squad
// pays nothing, draws nothing, notes nothing and fails.
Result attempt(Career& c, Random& rng, int index, const std::string& grade, Changes& changed);

}  // namespace fs::grade
