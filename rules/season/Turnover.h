#pragma once
// The end of a training week and the season turnover: after the training of
// week 52 the next season starts at week 1 with every competition field of the
// old season cleared. The squad, its grades, the money, the fans, the streaks
// and the messages carry over.
#include "rules/career/Career.h"

namespace fs {

// Sets the week to 1 and clears the stage, the opponent pointer, the playoff
// opponents, the point counters, the ranking names, the run-ended flag and the
// group rank, and counts the next season; the review of the season that ends
// is kept and its numbers start again (rules/season/SeasonReview). Notes
// their fields in `changed`.
void seasonTurnover(Career& c, Changes& changed);

// The end of a training week: the next week, or after week 52 the season
// turnover. Notes what it changed in `changed`, for the one flush of the
// week's training.
void endTrainingWeek(Career& c, Changes& changed);

}  // namespace fs
