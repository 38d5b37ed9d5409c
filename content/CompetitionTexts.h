#pragma once
// The competitions' own words where the game world chooses them: the closing
// phrase of the group close, the champion's notice, and what a playoff win
// says when nobody is left to meet.
#include <string>

namespace fs::content {

// Follows "Congratulations you won" and the place number (1 to 10) in the
// group close's notice: the place's ordinal ending, then the group it was won in.
std::string groupClosePhrase(int place);

// The notice for the won final: the title, a prize of 5000000 and a wage increase of 500000.
inline constexpr const char* kChampionNotice =
    "Champions! You won the final of the Skyforge冠军赛 and lift the trophy: a prize of "
    "5000000 and an increase in wages of 500000.";

// Follows a playoff round's win (its text up to the colon, without the
// opponent) when the opponent list holds nobody more: the run ends there.
inline constexpr const char* kNobodyLeft =
    " No opponent is left for you in this season's playoffs.";

// The whole group close notice for a place 1 to 10, from the text table in
// the original edition, as the career keeps it.
std::string groupCloseText(int place);

}  // namespace fs::content
