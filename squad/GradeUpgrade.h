#pragma once
// The rules of the card grade upgrade: one attempt, already paid for in the
// market, to raise a squad slot's card grade by one step. A success adds the
// step's bonus to all thirty attributes and 2 to the transfer value; a failure
// changes nothing. No display: the upgrade screen `HEC` shows what these say.
#include <string>

#include "platform/Random.h"
#include "shell/Career.h"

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
  bool success = false;
  std::string before;  // the grade the attempt was paid for
  std::string after;   // the grade after the attempt (the same on a failure)
  int bonus = 0;       // what each attribute gained
};

// The attempt for squad index 0..4, paid for at `grade` (huanStr of ZHUI):
// the draw of the grade table, and on a success the grade step, the bonus on
// all thirty attributes and the transfer value, with the squad and the grades
// written in one flush. An index outside the squad draws nothing and fails.
Result attempt(Career& c, Random& rng, int index, const std::string& grade);

}  // namespace fs::grade
