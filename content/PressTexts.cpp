#include "content/PressTexts.h"

#include "content/MatchLines.h"
#include "platform/Cat.h"

namespace fs::content {

namespace {

constexpr int kStoredSets = 15;  // sets 1 to 6 and 8 to 16 (number 7 asks set 6 again)
constexpr int kFirstQuizSet = 13;

// The quiz sets 13 to 16 ask about past winners of the championship; their first three answers
// are team tags, the fourth the manager admitting he does not know.
constexpr std::array<std::array<const char*, 3>, 4> kQuizTeams{{
    {"Greywater", "Sunhollow", "Thunderpeak"},
    {"Ironveil", "Owlmere", "Copperline"},
    {"Stillbrook", "KZ", "Redquarry"},
    {"Marrowind", "Lumora", "Ashfall"},
}};

// The set stored at index i: sets 1 to 6, then 8 to 16.
int setAt(int i) { return i < 6 ? i + 1 : i + 2; }

// The table's texts are literals, so their views end in a null character.
const char* textOf(text::Edition e, std::string_view id) {
  const std::string_view w = words(e, id);
  return w.empty() ? "" : w.data();
}

using Sets = std::array<PressSetText, kStoredSets>;

Sets setsIn(text::Edition e) {
  Sets sets{};
  for (int i = 0; i < kStoredSets; ++i) {
    const int s = setAt(i);
    PressSetText& t = sets[static_cast<std::size_t>(i)];
    t.question = textOf(e, cat("press.", s, ".q"));
    for (int k = 1; k <= 4; ++k) {
      const bool team = s >= kFirstQuizSet && k < 4;
      t.answers[static_cast<std::size_t>(k - 1)] =
          team ? kQuizTeams[static_cast<std::size_t>(s - kFirstQuizSet)]
                           [static_cast<std::size_t>(k - 1)]
               : textOf(e, cat("press.", s, ".a", k));
    }
  }
  return sets;
}

}  // namespace

const char* pressText(text::Edition e, std::string_view id) { return textOf(e, id); }

const PressSetText* pressSetText(int s, text::Edition e) {
  static const std::array<Sets, text::kEditionCount> byEdition{setsIn(text::Edition::Original),
                                                               setsIn(text::Edition::English),
                                                               setsIn(text::Edition::Chinese)};
  if (s < 1 || s > kPressSetCount) return nullptr;
  // Sets 1 to 6 stand at index s-1; number 7 repeats set 6; sets 8 to 16 stand one place lower.
  const int index = s <= 6 ? s - 1 : s == 7 ? 5 : s - 2;
  return &byEdition[static_cast<std::size_t>(e)][static_cast<std::size_t>(index)];
}

std::vector<std::string> quizTeamTags() {
  std::vector<std::string> tags;
  for (const auto& set : kQuizTeams) tags.insert(tags.end(), set.begin(), set.end());
  return tags;
}

}  // namespace fs::content
