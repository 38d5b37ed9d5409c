#pragma once
// One day cell of the schedule: the week's number and whether it is a
// training or a match week. Its texts and picture take no taps, so a tap
// anywhere on the cell reaches the cell itself.
#include "content/Texts.h"
#include "platform/runtime/Node.h"

namespace fs {

class ScheduleDay : public rt::Node {
 public:
  static constexpr const char* kNode = "RIQI";  // its node name in the driver
  ScheduleDay(int week, float width, float height, text::Edition edition = text::Edition::Original);

  rt::Node* xx = nullptr;       // the day picture: frame 1 training, frame 2 match
  rt::TextField* a2 = nullptr;  // the week label, "No" + week + "weeks" (No7weeks)
  rt::TextField* a1 = nullptr;  // the kind, "Training" or "Match"
  int Num;                      // the week this cell stands for, 1 to 54

  // Marks the cell as a match week or a training week.
  void setMatch(bool match);
  bool isMatch() const { return xx->frame() == 2; }

 private:
  text::Edition edition_;  // the edition of its texts
};

}  // namespace fs
