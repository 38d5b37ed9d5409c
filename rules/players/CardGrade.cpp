/*
 * Finds a grade's place on the ladder and the grade above it by exact text match.
 */
#include "rules/players/CardGrade.h"

namespace fs {

int gradeRung(std::string_view grade) {
  for (std::size_t i = 0; i < kGradeLadder.size(); ++i) {
    if (grade == kGradeLadder[i]) return static_cast<int>(i) + 1;
  }
  return 0;
}

std::string gradeAbove(std::string_view grade) {
  const int rung = gradeRung(grade);
  if (rung == 0 || rung >= static_cast<int>(kGradeLadder.size())) return {};
  // The rung counts from 1, so used as an index it already points one higher: "Silver" is rung 2
  // and entry 2 is "Gold".
  return kGradeLadder[static_cast<std::size_t>(rung)];
}

}  // namespace fs
