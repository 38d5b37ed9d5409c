#pragma once
// The day popup of the schedule: a heading, a text and a day picture for one
// week. The viewer keeps one and shows it again for every tapped week; its
// parts take no taps, so a tap anywhere on it reaches the popup.
#include <string>

#include "content/Texts.h"
#include "platform/runtime/Node.h"

namespace fs {

class DayPopup : public rt::Node {
 public:
  static constexpr const char* kNode = "RIZHI";  // its node name in the driver
  explicit DayPopup(text::Edition edition = text::Edition::Original);

  rt::Node* xx = nullptr;       // the day picture: frame 1 training, frame 2 match
  rt::TextField* a1 = nullptr;  // the heading: the kind of day
  rt::TextField* a2 = nullptr;  // the text about the day

  // Fills the popup for a week.
  void fill(int week, const std::string& heading, const std::string& body, int frame);

  static constexpr float kWidth = 600;
  static constexpr float kHeight = 224;

 private:
  rt::TextField* day_ = nullptr;  // the week label in the picture's top band
  rt::TextField* kind_ = nullptr;
  text::Edition
      edition_;  // the edition of its texts  // "Training" or "Match" in the picture's lower band
};

}  // namespace fs
