#pragma once
// The competitions' own words where the game world chooses them: the closing
// phrase of the group close, the champion's notice, and what a playoff win
// says when nobody is left to meet.
#include <string>
#include <string_view>

#include "content/Texts.h"

namespace fs::content {

// Follows "Congratulations you won" and the place number (1 to 10) in the
// group close's notice: the place's ordinal ending, then the group it was won in.
std::string groupClosePhrase(int place);

// The text of an id of the text table in the original edition; empty for an
// id the table lacks.
const char* originalText(std::string_view id);

// The notice for the won final in the original edition (the text table's
// "after.champion"): the title, a prize of 5000000 and a wage increase of 500000.
inline const char* const kChampionNotice = originalText("after.champion");

// What follows "You win in the " and the round's name with its full stop when
// the opponent list holds nobody more, in the original edition (the end of
// the text table's "after.nobodyLeft"): the run ends there.
std::string nobodyLeftTail();
inline const std::string kNobodyLeft = nobodyLeftTail();


}  // namespace fs::content
