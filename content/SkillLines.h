#pragma once
// The special-skill table of the match: what a player's special skill `dazhao` is worth when a
// special-skill event lets him play it, and how the commentary tells it.
//
// Nine rows have plain keys, skill words that many players share. Twenty-two signature rows are
// keyed by the text of their own that exactly one player on sale carries. The first signature
// row tells its first play in a match with one line and every later play with another; signature
// rows 9 to 22 share one line. Tails are line templates with the slots of content/MatchLines.h;
// the signature tails are fixed sentences without slots, read after the minute, "clock," and the
// side word.
#include <span>
#include <string_view>

namespace fs::content {

struct SkillRow {
  const char* key;    // the special-skill text `dazhao` the row is found by
  int c;              // economic bonus
  int e;              // experience bonus
  const char* tail;   // the tail; for the first signature row, its first play in a match
  const char* again;  // the first signature row's tail for every later play; null on other rows
};

inline constexpr int kPlainSkillRows = 9;
inline constexpr int kSignatureSkillRows = 22;

// The nine plain rows, then the twenty-two signature rows in table order.
std::span<const SkillRow> skillRows();
// The row whose key is this text exactly; null for any other text, the empty one included.
const SkillRow* skillRow(std::string_view dazhao);

}  // namespace fs::content
