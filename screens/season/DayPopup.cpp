/*
 * Builds the popup's panel, texts, picture and two hidden buttons once in the constructor, then
 * reuses them for week after week. fill() changes the week's texts and picture but not the
 * buttons, so an offer stays until offerReport() or offerLastSeason() is called again. Both offers
 * end in layOut(), which derives the popup's height from which buttons are visible.
 */
#include "screens/season/DayPopup.h"

#include <string>

#include "platform/Cat.h"
#include "screens/ui/Look.h"

namespace fs {

namespace {
constexpr float kPad = 24;
constexpr float kTileW = 132, kTileH = 160;
constexpr float kTileY = (DayPopup::kHeight - kTileH) / 2;
// 24 + 132 + 24 puts the text column at x 180, which leaves it 600 - 180 - 24 = 396 wide.
constexpr float kTextX = kPad + kTileW + 24;
constexpr float kTextW = DayPopup::kWidth - kTextX - kPad;
}  // namespace

DayPopup::DayPopup(text::Edition edition) : Node(kNode, kNode), edition_(edition) {
  w = kWidth;
  h = kHeight;
  // Its parts take no taps, so a tap beside the report's button reaches the popup.
  // A soft shadow lifts the popup off the busy grid behind it.
  for (int k = 3; k >= 1; --k) {
    // The widest shade goes in first, so the narrower ones lie over it: k = 3 reaches 12 beyond
    // each side, k = 1 only 4.
    const float grow = 4.0f * k;
    rt::addPanel(*this, cat("shade", k),
                 rt::PanelLook{look::kShadow, look::kClear, look::kLargeRadius + grow, 0}, -grow,
                 -grow + 6, kWidth + 2 * grow, kHeight + 2 * grow);
  }
  rt::addPanel(*this, "box", look::kPopupLook, 0, 0, kWidth, kHeight);

  // The heading and the text on the right.
  a1 = &rt::addText(*this, "a1", "", kTextX, kPad, kTextW, 36, look::kTitle);
  a2 = &rt::addText(*this, "a2", "", kTextX, kPad + 48, kTextW, 110, look::kBody);
  // The day's tile on the left, with its week and kind.
  xx = &rt::addPicture(*this, "xx", "calendar", 2, kPad, kTileY, kTileW, kTileH);
  day_ =
      &rt::addText(*this, "day", "", kPad, kTileY + 10, kTileW, 22, look::kBody, rt::Align::Center);
  kind_ = &rt::addText(*this, "kind", "", kPad, kTileY + kTileH * 0.74f + 8, kTileW, 24,
                       look::kBody, rt::Align::Center);
  rt::addText(*this, "hint", text::get(edition, "ui.tapToClose"), kTextX, kHeight - kPad - 22,
              kTextW, 22, look::kCaption, rt::Align::Right)
      .color = look::kSecondary;
  report = &make<Button>("report", "", look::kActionW, look::kButtonH);
  report->place(kTextX, kHeight - kPad + 4);
  report->visible = false;
  lastSeason = &make<Button>("lastSeason", "", look::kActionW, look::kButtonH);
  lastSeason->place(kTextX + look::kActionW + 12, kHeight - kPad + 4);
  lastSeason->visible = false;
}

void DayPopup::offerReport(const std::string& label, std::function<void()> open) {
  // Visibility is read from the reaction before it is moved into the button. An empty one hides
  // the button and leaves its earlier binding in place.
  report->visible = static_cast<bool>(open);
  report->setLabel(label);
  if (open) report->bind(std::move(open));
  layOut();
}

void DayPopup::offerLastSeason(const std::string& label, std::function<void()> open) {
  lastSeason->visible = static_cast<bool>(open);
  lastSeason->setLabel(label);
  if (open) lastSeason->bind(std::move(open));
  layOut();
}

void DayPopup::layOut() {
  // "Last season" alone stands where "Match report" would.
  if (lastSeason->visible) lastSeason->x = report->visible ? kTextX + look::kActionW + 12 : kTextX;
  const float height = report->visible || lastSeason->visible ? kReportHeight : kHeight;
  h = height;
  // The shades are found again by the names the constructor gave them, so both loops must keep the
  // same names and growth.
  for (int k = 3; k >= 1; --k) {
    const float grow = 4.0f * k;
    child(cat("shade", k))->h = height + 2 * grow;
  }
  child("box")->h = height;
  child("hint")->y = height - kPad - 22;
}

void DayPopup::fill(int week, const std::string& heading, const std::string& body, int frame) {
  a1->text = heading;
  a2->text = body;
  xx->gotoAndStop(frame);
  day_->text = text::get(edition_, "schedule.week", {{"week", std::to_string(week)}});
  // Read after gotoAndStop(), so the label follows the picture's actual frame; any frame but 2
  // reads as training.
  kind_->text = text::get(edition_, xx->frame() == 2 ? "hub.match" : "hub.training");
}

}  // namespace fs
