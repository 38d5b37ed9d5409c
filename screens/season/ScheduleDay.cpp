#include "screens/season/ScheduleDay.h"

#include <string>

#include "platform/Cat.h"
#include "screens/ui/Look.h"

namespace fs {

namespace {
constexpr float kPad = 5;  // room for the widest week label, "No52weeks", at body size

rt::TextField& makeText(rt::Node& cell, const char* name, const std::string& value, float y,
                        float size, rt::Color colour) {
  auto& t = rt::addText(cell, name, value, kPad, y, cell.w - 2 * kPad, size + 6, size);
  t.wrap = false;
  t.color = colour;
  return rt::fitted(t, look::kBody);
}
}  // namespace

ScheduleDay::ScheduleDay(int week, float width, float height, text::Edition edition)
    : Node(cat(kNode, week), kNode), Num(week), edition_(edition) {
  w = width;
  h = height;
  mouseChildren = false;
  // The picture is drawn first, the texts on top of it; the picture keeps
  // only the training and match looks here.
  xx = &rt::addPicture(*this, "xx", "daycell", 2, 0, 0, width, height);
  // The kind stands at body size beside the picture's corner icon, the week label
  // under it across the whole cell.
  a2 = &makeText(*this, "a2", text::get(edition, "schedule.week", {{"week", std::to_string(week)}}),
                 28, look::kBody, look::kText);
  a1 = &makeText(*this, "a1", text::get(edition, "hub.training"), 8, look::kBody, look::kSecondary);
  setMatch(false);
}

void ScheduleDay::setMatch(bool match) {
  a1->text = text::get(edition_, match ? "hub.match" : "hub.training");
  a1->color = match ? look::kMatchTint : look::kTrainingTint;
  xx->gotoAndStop(match ? 2 : 1);
}

}  // namespace fs
