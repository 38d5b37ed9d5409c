#include "content/CompetitionTexts.h"

#include "content/DayTexts.h"

namespace fs::content {

std::string groupClosePhrase(int place) {
  const char* ending = place == 1 ? "st" : place == 2 ? "nd" : place == 3 ? "rd" : "th";
  return std::string(ending) + " place in the " + kGroupDayHeading + ". The playoffs of the " +
         kChampionshipName + " are waiting for you.";
}

}  // namespace fs::content
