#pragma once
// The Ranking List panel: a modal panel over the hub with five pages, the
// standings of the competition being played (with every team's played, won
// and lost), the final ranking of the last championship group, the team's
// records, the career's seasons (this season so far and the earlier ones; a
// season's row opens its review), and the season's leaders. Closed by `clo`.
#include <array>
#include <cstdint>
#include <vector>

#include "screens/season/SeasonLeadersPage.h"
#include "screens/ui/Screen.h"

namespace fs {

class RankingList : public Screen {
 public:
  static constexpr const char* kNode = "DUC";  // its node name in the driver
  explicit RankingList(App& app);

  Button* clo = nullptr;      // closes the panel
  Button* lsan = nullptr;     // page: standings of the competition being played
  Button* scan = nullptr;     // page: final ranking of the last championship group (pm1..pm10)
  Button* fsan = nullptr;     // page: the team's records (fans, streaks, wins)
  Button* seasons = nullptr;  // page: the season history, this season first
  Button* leaders = nullptr;  // page: the season's leaders and every player's numbers

  enum class Page { Standings, Ranking, Records, History, Leaders };
  Page page() const { return page_; }

 private:
  void show(Page p);
  void frameFun();
  void fillStandings();
  void fillRanking();
  void fillRecords();
  void fillHistory();
  void placeRows(std::size_t rows);     // lays the standings rows out in two columns
  void openSeasonFun(std::size_t row);  // a tap on a season's row: its review

  Page page_ = Page::Standings;
  rt::Node* standings_ = nullptr;  // page nodes, one shown at a time
  rt::Node* ranking_ = nullptr;
  rt::Node* records_ = nullptr;
  rt::Node* history_ = nullptr;
  rt::TextField* standingsHead_ = nullptr;
  std::vector<rt::Node*> rows_;                        // the stripes of the sixteen standings rows
  std::vector<rt::TextField*> place_, team_, points_;  // their place, tag and points
  std::vector<rt::TextField*> played_, won_, lost_;    // and their played, won and lost
  std::size_t laidOut_ = 0;                            // the row count the stripes are placed for
  rt::TextField* rankingHead_ = nullptr;
  std::vector<rt::TextField*> rank_;    // the ten ranking names
  std::vector<rt::TextField*> record_;  // the record lines
  rt::TextField* historyHead_ = nullptr;
  // The history's rows, each with its cells: season, cup, group, playoffs, prizes.
  std::vector<std::array<rt::TextField*, 5>> seasonRows_;
  std::vector<rt::Node*> seasonStripes_;
  std::vector<std::int32_t> rowSeason_;  // the season each shown row tells
  SeasonLeadersPage* leaders_ = nullptr;
};

}  // namespace fs
