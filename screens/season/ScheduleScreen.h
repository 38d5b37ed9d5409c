#pragma once
// The schedule: the whole season at a glance, one cell per week marked as a
// training or a match week. A tap on a week shows the day popup about it. The
// viewer only reads the career; it changes nothing.
#include <array>
#include <memory>

#include "screens/season/DayPopup.h"
#include "screens/season/ScheduleDay.h"
#include "screens/ui/Screen.h"

namespace fs {

class ScheduleScreen : public Screen {
 public:
  static constexpr const char* kNode = "CKSC";  // its node name in the driver
  explicit ScheduleScreen(App& app);

  static constexpr int Xint = 9;                           // cells in a row
  static constexpr int Yint = 6;                           // rows of cells
  std::array<std::array<ScheduleDay*, Xint>, Yint> Arr{};  // the cells by row and column
  Button* gb = nullptr;                                    // the close button, "关闭"

  // Whether cell n is a match cell for a group rank, by the viewer's rules.
  // Unlike the hub it does not look at the run-ended flag.
  static bool isMatchCell(int n, int groupRank);

 private:
  void creat(int groupRank);
  void dayFun(const ScheduleDay& cell);  // a tap on a week cell
  void rizhiFun();                       // a tap on the day popup
  void guanbiFun();                      // the close button

  // The day popup, one per viewer. While it is off the screen the viewer
  // keeps it here; while it is shown the screen owns it and this is empty.
  std::unique_ptr<rt::Node> spareRizhi_;
  DayPopup* rizhi_ = nullptr;
};

}  // namespace fs
