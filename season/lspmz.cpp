/*
 * Refills a titled standings board from the career's counters.
 */
#include "season/lspmz.h"

#include "season/League.h"

namespace fs {

lspmz::lspmz(App& app, std::string n) : StandingsBoard(app, std::move(n), "lspmz", 16, 2) {
  title.text = "Championship group standings";
}

void lspmz::refresh() {
  // counted() still gives a table after week 37, when playing() gives none.
  const league::Standings table = league::standings(career_, league::counted(career_));
  if (!table.tags.empty()) fill(table.tags, shown(table));
}

}  // namespace fs
