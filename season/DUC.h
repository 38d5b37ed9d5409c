#pragma once
// The Ranking List panel: a modal panel over the hub with three pages, the
// standings of the competition being played, the final ranking of the last
// championship group, and the team's records. Closed by `clo`.
#include <vector>

#include "shell/Screen.h"

namespace fs {

class DUC : public Screen {
 public:
  explicit DUC(App& app);

  ANN* clo = nullptr;   // closes the panel
  ANN* lsan = nullptr;  // page: standings of the competition being played
  ANN* scan = nullptr;  // page: final ranking of the last championship group (pm1..pm10)
  ANN* fsan = nullptr;  // page: the team's records (fans, streaks, wins)

  enum class Page { Standings, Ranking, Records };
  Page page() const { return page_; }

 private:
  void show(Page p);
  void frameFun();
  void fillStandings();
  void fillRanking();
  void fillRecords();
  void placeRows(std::size_t rows);  // lays the standings rows out in two columns

  Page page_ = Page::Standings;
  rt::Node* standings_ = nullptr;  // page nodes, one shown at a time
  rt::Node* ranking_ = nullptr;
  rt::Node* records_ = nullptr;
  rt::TextField* standingsHead_ = nullptr;
  std::vector<rt::Node*> rows_;                        // the stripes of the sixteen standings rows
  std::vector<rt::TextField*> place_, team_, points_;  // their place, tag and points
  std::size_t laidOut_ = 0;                            // the row count the stripes are placed for
  rt::TextField* rankingHead_ = nullptr;
  std::vector<rt::TextField*> rank_;    // the ten ranking names
  std::vector<rt::TextField*> record_;  // the record lines
};

}  // namespace fs
