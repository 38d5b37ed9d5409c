#pragma once
// The day popup of the schedule: a heading, a text and a day picture for one
// week. The viewer keeps one and shows it again for every tapped week; its
// parts take no taps, so a tap anywhere on it reaches the popup.
#include <functional>
#include <string>

#include "content/Texts.h"
#include "platform/runtime/Node.h"
#include "screens/ui/Button.h"

namespace fs {

class DayPopup : public rt::Node {
 public:
  static constexpr const char* kNode = "RIZHI";  // its node name in the driver
  explicit DayPopup(text::Edition edition = text::Edition::Original);

  rt::Node* xx = nullptr;       // the day picture: frame 1 training, frame 2 match
  rt::TextField* a1 = nullptr;  // the heading: the kind of day
  rt::TextField* a2 = nullptr;  // the text about the day
  // "Match report" under the text, shown for a day whose match has a report;
  // beside it "Last season", the same week's report of the season before.
  Button* report = nullptr;
  Button* lastSeason = nullptr;

  // Fills the popup for a week.
  void fill(int week, const std::string& heading, const std::string& body, int frame);
  // Offers the week's match report under the text (the popup grows to hold
  // it), with its label and what a tap on it opens; an empty reaction takes
  // the offer away again.
  void offerReport(const std::string& label, std::function<void()> open);
  // The same for the week's report of the season before, beside it.
  void offerLastSeason(const std::string& label, std::function<void()> open);

  static constexpr float kWidth = 600;
  static constexpr float kHeight = 224;
  static constexpr float kReportHeight = 284;  // the height with the report's button

 private:
  rt::TextField* day_ = nullptr;   // the week label in the picture's top band
  rt::TextField* kind_ = nullptr;  // "Training" or "Match" in the picture's lower band
  text::Edition edition_;          // the edition of its texts
  void layOut();                   // the popup at its height: its panel, shadow and hint
};

}  // namespace fs
