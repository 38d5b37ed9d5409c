/*
 * Builds competition notices, partly from fixed words and partly from the text table's original
 * edition. The header's constants call originalText and nobodyLeftTail during static
 * initialisation, so the table must be readable by then.
 */
#include "content/CompetitionTexts.h"

#include "content/DayTexts.h"
#include "content/Texts.h"

namespace fs::content {

std::string groupClosePhrase(int place) {
  const char* ending = place == 1 ? "st" : place == 2 ? "nd" : place == 3 ? "rd" : "th";
  return std::string(ending) + " place in the " + kGroupDayHeading + ". The playoffs of the " +
         kChampionshipName + " are waiting for you.";
}

const char* originalText(std::string_view id) {
  // The table's texts are literals, so their views end in a null character.
  const text::Entry* entry = text::find(id);
  return entry == nullptr ? "" : entry->in(text::Edition::Original).data();
}

std::string nobodyLeftTail() {
  const std::string_view whole = originalText("after.nobodyLeft");
  constexpr std::string_view kAfterRound = "{round}.";
  // A marker found at 15 makes the tail start at 23, past its eight characters.
  const std::size_t at = whole.find(kAfterRound);
  return at == std::string_view::npos ? std::string()
                                      : std::string(whole.substr(at + kAfterRound.size()));
}

}  // namespace fs::content
