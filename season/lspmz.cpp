#include "season/lspmz.h"

namespace fs {

lspmz::lspmz(App& app, std::string n) : StandingsBoard(app, std::move(n), "lspmz", 16, 2) {
  title.text = "Championship group standings";
}

void lspmz::refresh() {
  if (career_.sj == 0) {
    fill(career_.lsJBa, std::span<const double>(career_.zdjf.data(), career_.lsJBa.size()));
  } else if (career_.sj == 1) {
    fill(career_.lsJBb, std::span<const double>(career_.zdjf.data(), career_.lsJBb.size()));
  }
}

}  // namespace fs
