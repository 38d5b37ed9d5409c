#pragma once
// The parts of the text table, one per subsystem. Each part is a list of
// entries kept in its own file under content/texts/; `fs::text::table()`
// reads them as one table. A new part is declared here and added to the
// list in content/Texts.cpp.
#include <span>

#include "content/Texts.h"

namespace fs::text::parts {

std::span<const Entry> general();       // the names of the editions
std::span<const Entry> ui();            // the pieces every screen uses: buttons, notices
std::span<const Entry> career();        // the start menu, the name entry, the career file
std::span<const Entry> players();       // the cards, the record panel, the attributes, the draft
std::span<const Entry> season();        // the hub, boards, Ranking List, schedule, competitions
std::span<const Entry> inbox();         // the hub's read messages, the layout's best lineup
std::span<const Entry> seasonMemory();  // won and lost, the season review, the season's numbers
std::span<const Entry> reports();       // the match report, the commentary's scrolling
std::span<const Entry> match();         // the match: commentary, skills, results, the match screen
std::span<const Entry> press();         // the pre-match press conference
std::span<const Entry> squad();         // the moods, layout, training, market, grade upgrade

}  // namespace fs::text::parts
