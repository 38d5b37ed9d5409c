#pragma once
// The league boards of a match week. The pairings board `BLDZ` shows the
// week's pairs before the user's match: the team's name against the week's
// opponent in row 1, the other pairs of the week below it; the results board
// `BLDZA` (screens/season/ResultsBoard.h) shows the same pairs after the match, with the
// winner of each marked and the fans' reaction. Both cover the stage: a tap
// anywhere takes the board away.
#include <array>
#include <cstdint>
#include <string>

#include "screens/ui/Screen.h"

namespace fs {

// What both boards share: the panel, the eight rows `a1`..`a8` (left team)
// and `b1`..`b8` (right team), the heading and the hint.
class PairsBoard : public Screen {
 public:
  static constexpr int kRows = 8;
  std::array<rt::TextField*, kRows> a{};  // a1..a8: the left team of each row
  std::array<rt::TextField*, kRows> b{};  // b1..b8: the right team of each row
  rt::TextField& title;                   // what the board is: competition and round
  rt::TextField& week;                    // the week the pairs are played in

  // The week whose pairs the board shows, 0 while it shows none.
  int shownWeek() const { return week_; }

 protected:
  // footer: room under the rows for what the board shows there (the results'
  // fans line).
  PairsBoard(App& app, const std::string& className, float footer);
  // Fills rows 1 to 5 (a qualifier week) or 1 to 8 (a group week) for the
  // week and hides the others; sizes the panel to the rows shown. Returns the
  // number of rows filled, 0 for a week without pairs.
  int fill(int weekNumber, const char* heading);
  // The row's top on the stage, and the rows shown.
  float rowTop(int row) const;
  int rowsShown() const { return rows_; }
  // The top of the room below the rows.
  float footerTop() const;

  static constexpr float kBoxW = 660;
  float boxX() const;
  rt::Node& box_;  // the panel
  rt::TextField& hint_;

 private:
  std::array<rt::Node*, kRows> stripes_{};
  float footer_;
  int rows_ = 0;
  int week_ = 0;
};

// The pairings board, the hub's `nsc`: one board the hub keeps and fills for
// every league match it opens.
class PairingsBoard : public PairsBoard {
 public:
  static constexpr const char* kNode = "BLDZ";  // its node name in the driver
  explicit PairingsBoard(App& app);
  // Fills the board for the week counter's week (a league week below 37) and
  // sets `dsmc` to the week's opponent. Returns false, and leaves the board
  // and `dsmc` as they were, in any other week.
  bool creat();
};

}  // namespace fs
