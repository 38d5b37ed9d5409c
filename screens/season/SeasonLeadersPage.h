#pragma once
// The Ranking List's page of the season's leaders: the most kills, the most
// assists and the most times player of the match among the players' numbers
// of the season being played, over a table of every player's numbers (the
// most matches first).
#include <array>
#include <vector>

#include "platform/runtime/Node.h"
#include "screens/ui/App.h"

namespace fs {

class SeasonLeadersPage : public rt::Node {
 public:
  static constexpr int kRows = 6;  // the table's rows
  // A page of the given size, hidden until shown.
  SeasonLeadersPage(App& app, float width, float height);
  // Rewrites the page from the career's numbers of the season.
  void fill();

 private:
  App& app_;
  rt::TextField* head_ = nullptr;
  rt::TextField* empty_ = nullptr;
  std::array<rt::TextField*, 3> leaderName_{}, leaderLine_{};  // kills, assists, best
  std::vector<rt::Node*> stripes_;
  std::vector<std::array<rt::TextField*, 6>> cells_;  // name, matches, kills, deaths, assists, best
};

}  // namespace fs
