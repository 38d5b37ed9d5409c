#pragma once
// The special-skill table of the match: what a player's special skill `dazhao` is worth when a
// special-skill event lets him play it, and how the commentary tells it.
//
// Nine rows have plain keys, skill words that many players share. Twenty-two signature rows are
// keyed by the text of their own that exactly one player on sale carries. The first signature
// row tells its first play in a match with one line and every later play with another; signature
// rows 9 to 22 share one line. Tails are line templates with the slots of content/MatchLines.h,
// kept in the text table (content/texts/MatchTexts.cpp); the signature tails are fixed sentences
// without slots, read after the special-skill line's minute and side word, with the name of the
// row's player and his hero filled in.
#include <span>
#include <string>
#include <string_view>

#include "content/Texts.h"

namespace fs::content {

struct SkillRow {
  const char* key;      // the special-skill text `dazhao` the row is found by
  int c;                // economic bonus
  int e;                // experience bonus
  const char* tailId;   // the id of its tail in the text table
  const char* againId;  // the first signature row's tail for every later play; null on others
  const char* player;   // a signature row's player, named in its tail; null on plain rows
  const char* hero;     // and his hero
  const char* tail;     // the tail in the original edition; for the first signature row, its
                        // first play in a match
  const char* again;    // the first signature row's later tail in the original edition; null
                        // on other rows
};

inline constexpr int kPlainSkillRows = 9;
inline constexpr int kSignatureSkillRows = 22;

// The nine plain rows, then the twenty-two signature rows in table order.
std::span<const SkillRow> skillRows();
// The row whose key is this text exactly; null for any other text, the empty one included.
const SkillRow* skillRow(std::string_view dazhao);
// A row's tail in an edition, with its player and hero filled in; the later
// tail with `again` (the first signature row only; the others have one tail).
std::string skillTail(const SkillRow& row, text::Edition e, bool again = false);

}  // namespace fs::content
