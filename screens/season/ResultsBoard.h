#pragma once
// The results board: made for every finished league match and put on top of
// the hub. It shows the pairs of the week just played as the pairings board
// did, a winner marker beside the winner of each pair, and the fans' reaction
// to the user's result (drawn and stored with the match's end). A tap
// anywhere removes it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "screens/season/PairingsBoard.h"

namespace fs {

class ResultsBoard : public PairsBoard {
 public:
  static constexpr const char* kNode = "BLDZA";  // its node name in the driver
  // week: the league week just played; results: the slot results bsjg1..bsjg8
  // of that week (1 when the left team won); fans: the fans' reaction.
  ResultsBoard(App& app, int week, const std::array<std::int32_t, 8>& results,
               const std::string& fans);

  rt::TextField& fszj;  // the fans' reaction to the result
  std::vector<rt::Node*>
      who;  // who1..: the winner markers, five in a qualifier week, eight in a group week
};

}  // namespace fs
