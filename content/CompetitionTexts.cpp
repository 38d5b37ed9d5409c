#include "content/CompetitionTexts.h"

#include "content/DayTexts.h"

namespace fs::content {

std::string groupClosePhrase() {
  return std::string(" place in the ") + kGroupDayHeading + ". The playoffs of the " +
         kChampionshipName + " are waiting for you.";
}

}  // namespace fs::content
