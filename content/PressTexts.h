#pragma once
// The texts of the pre-match press conference as the conference reads them from the text table
// (content/texts/PressTexts.cpp): its heading, its closing notice and, for every question set,
// one question and four answers. Texts hold name tokens that the conference fills in when it
// asks the question; a set uses only the tokens of the names it draws.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/Texts.h"

namespace fs::content {

// The conference's own texts in the original edition (the table's "press.heading",
// "press.closing" and "press.close").
const char* pressText(text::Edition e, std::string_view id);
inline const char* const kPressHeading = pressText(text::Edition::Original, "press.heading");
inline const char* const kPressClosing = pressText(text::Edition::Original, "press.closing");
inline const char* const kPressCloseLabel = pressText(text::Edition::Original, "press.close");

// Name tokens. Each stands for one name of the current match.
inline constexpr std::string_view kOpponentTeamToken = "{opponentTeam}";  // the opponent's tag
inline constexpr std::string_view kOurTeamToken = "{ourTeam}";            // the user's team name
inline constexpr std::string_view kLineupPlayerToken =
    "{lineupPlayer}";  // our player on the drawn lineup position h
inline constexpr std::string_view kSquadPlayerToken =
    "{squadPlayer}";  // our player in the drawn squad slot g
inline constexpr std::string_view kOpposingPlayerToken =
    "{opposingPlayer}";  // the opponent's player on the drawn lineup place g

// One question set: the question and its four answers, in button order.
struct PressSetText {
  const char* question;
  std::array<const char*, 4> answers;
};

inline constexpr int kPressSetCount = 16;  // question numbers run from 1 to 16

// The texts of set s for s = 1 to 16 in an edition; numbers 6 and 7 are one set and give the
// same texts. Null for any other s.
const PressSetText* pressSetText(int s, text::Edition e = text::Edition::Original);

// The team tags the quiz's answers name (past winners of the championship).
std::vector<std::string> quizTeamTags();

}  // namespace fs::content
