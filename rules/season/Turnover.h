#pragma once
// The season turnover: after the training of week 52 the next season starts at
// week 1 with every competition field of the old season cleared. The squad,
// its grades, the money, the fans, the streaks and the messages carry over.
#include "rules/career/Career.h"

namespace fs {

// Sets the week to 1 and clears the stage, the opponent pointer, the playoff
// opponents, the point counters, the ranking names, the run-ended flag and the
// group rank, and counts the next season; writes their keys and flushes the
// store.
void seasonTurnover(Career& c);

}  // namespace fs
