/*
 * Moves the career on by one week or, past the last one, resets the competition fields and counts
 * a new season, noting what changed for the caller's flush.
 */
#include "rules/season/Turnover.h"

#include <limits>

#include "rules/season/Calendar.h"
#include "rules/season/SeasonReview.h"

namespace fs {

void seasonTurnover(Career& c, Changes& changed) {
  // The review of the season that ends, while its places and numbers stand.
  review::closeSeason(c, changed);
  c.dqz = 1;
  c.sj = 0;
  c.dsint = 0;
  c.tidsArr.clear();
  c.zdjf.fill(0);
  for (auto& name : c.pm) name.clear();
  c.tijs = 0;
  c.jhspm = 0;
  // At the type's top the number stays put instead of overflowing.
  if (c.season < std::numeric_limits<std::int32_t>::max()) ++c.season;

  for (Field f : {Field::tidsArr, Field::zdjf, Field::pm, Field::dsint, Field::sj, Field::dqz,
                  Field::tijs, Field::jhspm, Field::season}) {
    changed.write(f);
  }
}

void endTrainingWeek(Career& c, Changes& changed) {
  // Week 51 moves to 52; week 52 turns over to 1.
  if (c.dqz < kSeasonWeeks) {
    c.dqz += 1;
    changed.write(Field::dqz);
  } else {
    seasonTurnover(c, changed);
  }
}

}  // namespace fs
