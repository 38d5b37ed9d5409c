#include "content/CompetitionTexts.h"

#include "content/DayTexts.h"

namespace fs::content {

std::string groupClosePhrase(int place) {
  const char* ending = place == 1 ? "st" : place == 2 ? "nd" : place == 3 ? "rd" : "th";
  return std::string(ending) + " place in the " + kGroupDayHeading + ". The playoffs of the " +
         kChampionshipName + " are waiting for you.";
}

std::string nobodyLeftTail() {
  const std::string_view whole = text::find("after.nobodyLeft")->in(text::Edition::Original);
  constexpr std::string_view kAfterRound = "{round}.";
  const std::size_t at = whole.find(kAfterRound);
  return at == std::string_view::npos ? std::string()
                                      : std::string(whole.substr(at + kAfterRound.size()));
}

}  // namespace fs::content
