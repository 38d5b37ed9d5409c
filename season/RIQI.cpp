#include "season/RIQI.h"

#include <string>

#include "platform/Cat.h"

namespace fs {

namespace {
constexpr float kPad = 8;

rt::Node& makePicture(rt::Node& cell) {
  auto& pic = cell.make<rt::Node>("xx");
  pic.picture = "daycell";
  pic.totalFrames = 2;  // training and match; the other day looks are not used here
  pic.w = cell.w;
  pic.h = cell.h;
  pic.mouseEnabled = false;
  return pic;
}

rt::TextField& makeText(rt::Node& cell, const char* name, std::string value, float y, float size,
                        const char* colour) {
  auto& t = cell.make<rt::TextField>(name, std::move(value));
  t.x = kPad;
  t.y = y;
  t.w = cell.w - 2 * kPad;
  t.h = size + 6;
  t.fontSize = size;
  t.wrap = false;
  t.color = rt::hex(colour);
  t.mouseEnabled = false;
  return t;
}
}  // namespace

RIQI::RIQI(int week, float width, float height)
    : Node(cat("RIQI", week), "RIQI"),
      // The picture is drawn first, the texts on top of it.
      a2([&]() -> rt::TextField& {
        w = width;
        h = height;
        mouseChildren = false;
        makePicture(*this);
        // The kind stands small beside the picture's corner icon, the week
        // label under it across the whole cell.
        return makeText(*this, "a2", cat("No", week, "weeks"), 28, 16, "#E8ECF4");
      }()),
      a1(makeText(*this, "a1", "Training", 8, 13, "#9AA6BF")),
      xx(*child("xx")),
      Num(week) {
  setMatch(false);
}

void RIQI::setMatch(bool match) {
  a1.text = match ? "Match" : "Training";
  a1.color = rt::hex(match ? "#8CCBFF" : "#8FE3AE");
  xx.gotoAndStop(match ? 2 : 1);
}

}  // namespace fs
