#pragma once
// The championship standings board (the hub's `jfb2`): by the competition
// stage it shows the ten qualifier rows (stage 0) or the sixteen group rows
// (stage 1); in any later stage it keeps what it showed last.
#include "screens/season/QualifierStandings.h"

namespace fs {

class GroupStandings : public StandingsBoard {
 public:
  static constexpr const char* kNode = "lspmz";  // its node name in the driver
  GroupStandings(App& app, std::string name = "jfb2");
  // Stage 0: lsJBa with zdjf1..zdjf10, places 11 to 16 left as they are;
  // stage 1: lsJBb with zdjf1..zdjf16; other stages: nothing.
  void refresh() override;
};

}  // namespace fs
