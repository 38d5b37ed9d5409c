/*
 * Refills the board from the career's standings of the competition now counted; a table without
 * tags leaves the rows as they were.
 */
#include "screens/season/GroupStandings.h"

#include "rules/season/League.h"

namespace fs {

GroupStandings::GroupStandings(App& app, std::string n)
    : StandingsBoard(app, std::move(n), kNode, 16, 2) {
  title.text = app.tr("standings.group");
}

void GroupStandings::refresh() {
  const league::Competition which = league::counted(career_);
  const league::Standings table = league::standings(career_, which);
  if (!table.tags.empty()) fill(table.tags, shown(table), which);
}

}  // namespace fs
