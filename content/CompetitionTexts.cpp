#include "content/CompetitionTexts.h"

#include "content/DayTexts.h"
#include "content/Texts.h"

namespace fs::content {

std::string groupClosePhrase(int place) {
  const char* ending = place == 1 ? "st" : place == 2 ? "nd" : place == 3 ? "rd" : "th";
  return std::string(ending) + " place in the " + kGroupDayHeading + ". The playoffs of the " +
         kChampionshipName + " are waiting for you.";
}

std::string groupCloseText(int place) {
  const char* id = place == 1   ? "close.groupSt"
                   : place == 2 ? "close.groupNd"
                   : place == 3 ? "close.groupRd"
                                : "close.groupTh";
  return text::original(id, {{"place", std::to_string(place)}});
}

}  // namespace fs::content
