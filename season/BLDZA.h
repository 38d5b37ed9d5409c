#pragma once
// The results board: made for every finished league match and put on top of
// the hub. It shows the pairs of the week just played as the pairings board
// did, a winner marker beside the winner of each pair, and on its first frame
// tick the fans' reaction to the user's result. A tap anywhere removes it.
#include <array>
#include <cstdint>
#include <vector>

#include "season/BLDZ.h"

namespace fs {

class BLDZA : public PairsBoard {
 public:
  // week: the league week just played; results: the slot results bsjg1..bsjg8
  // of that week (1 when the left team won).
  BLDZA(App& app, int week, const std::array<std::int32_t, 8>& results);

  rt::TextField& fszj;  // the fans' reaction to the result
  std::vector<rt::Node*>
      who;  // who1..: the winner markers, five in a qualifier week, eight in a group week
  int fansChange() const { return fans_; }  // N of the fans draw, 0 before the first tick

 private:
  void frameFun();

  std::array<std::int32_t, 8> results_;
  bool drawn_ = false;  // the fans draw runs on the first tick only
  int fans_ = 0;
};

}  // namespace fs
