#pragma once
// The parts of the text table, one per subsystem. Each part is a list of
// entries kept in its own file under content/texts/; `fs::text::table()`
// reads them as one table. A new part is declared here and added to the
// list in content/Texts.cpp.
#include <span>

#include "content/Texts.h"

namespace fs::text::parts {

std::span<const Entry> general();  // the pieces every screen uses: buttons, notices
std::span<const Entry> match();    // the match: commentary, skills, results, the match screen
std::span<const Entry> press();    // the pre-match press conference

}  // namespace fs::text::parts
