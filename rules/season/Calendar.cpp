/*
 * Tells which weeks hold a match for the user: even weeks in the qualifiers, every group week,
 * then playoff weeks from an entry week set by group rank.
 */
#include "rules/season/Calendar.h"

namespace fs {

int firstPlayoffWeek(std::int32_t groupRank) {
  if (groupRank >= 7 && groupRank <= 10) return 44;
  if (groupRank >= 5 && groupRank <= 6) return 45;
  if (groupRank >= 3 && groupRank <= 4) return 46;
  if (groupRank >= 1 && groupRank <= 2) return 47;
  return 0;
}

bool isMatchWeek(std::int32_t week, std::int32_t groupRank, std::int32_t runEnded) {
  if (week >= 2 && week <= kLastQualifierWeek) return week % 2 == 0;
  if (week >= kFirstGroupWeek && week <= kLastGroupWeek) return true;
  const int first = firstPlayoffWeek(groupRank);
  // Without the zero test, a rank outside 1 to 10 would count as a playoff entry from week 0.
  if (first != 0 && week >= first && week <= kLastPlayoffWeek) return runEnded == 0;
  return false;
}

}  // namespace fs
