#include "season/RIZHI.h"

#include <string>

#include "platform/Cat.h"

namespace fs {

namespace {
constexpr float kPad = 24;
constexpr float kTileW = 132, kTileH = 160;
constexpr float kTextX = kPad + kTileW + 24;

rt::TextField& makeText(rt::Node& parent, const char* name, float x, float y, float w, float h,
                        float size, const char* colour, rt::Align align = rt::Align::Left) {
  auto& t = rt::addText(parent, name, {}, x, y, w, h, size, align);
  t.color = rt::hex(colour);
  return t;
}
}  // namespace

RIZHI::RIZHI()
    : Node("RIZHI", "RIZHI"),
      a1([this]() -> rt::TextField& {
        w = kWidth;
        h = kHeight;
        mouseChildren = false;
        // A soft shadow lifts the popup off the busy grid behind it.
        for (int k = 3; k >= 1; --k) {
          auto& shade = make<rt::Node>(cat("shade", k));
          const float grow = 4.0f * k;
          shade.panel = rt::PanelLook{rt::hex("#0000002E"), rt::hex("#00000000"), 12 + grow, 0};
          shade.x = -grow;
          shade.y = -grow + 6;
          shade.w = kWidth + 2 * grow;
          shade.h = kHeight + 2 * grow;
          shade.mouseEnabled = false;
        }
        auto& box = make<rt::Node>("box");
        box.panel = rt::PanelLook{rt::hex("#202A40"), rt::hex("#3BA7FF"), 12, 2};
        box.w = kWidth;
        box.h = kHeight;
        box.mouseEnabled = false;
        return makeText(*this, "a1", kTextX, kPad, kWidth - kTextX - kPad, 36, 28, "#E8ECF4");
      }()),
      a2(makeText(*this, "a2", kTextX, kPad + 48, kWidth - kTextX - kPad, 110, 16, "#E8ECF4")),
      xx([this]() -> rt::Node& {
        auto& pic = make<rt::Node>("xx");
        pic.picture = "calendar";
        pic.totalFrames = 2;
        pic.x = kPad;
        pic.y = (kHeight - kTileH) / 2;
        pic.w = kTileW;
        pic.h = kTileH;
        pic.mouseEnabled = false;
        return pic;
      }()),
      day_(makeText(*this, "day", kPad, xx.y + 10, kTileW, 22, 16, "#E8ECF4", rt::Align::Center)),
      kind_(makeText(*this, "kind", kPad, xx.y + kTileH * 0.74f + 8, kTileW, 24, 16, "#E8ECF4",
                     rt::Align::Center)) {
  makeText(*this, "hint", kTextX, kHeight - kPad - 18, kWidth - kTextX - kPad, 18, 13, "#9AA6BF",
           rt::Align::Right)
      .text = "Tap to close";
}

void RIZHI::fill(int week, const std::string& heading, const std::string& body, int frame) {
  a1.text = heading;
  a2.text = body;
  xx.gotoAndStop(frame);
  day_.text = cat("No", week, "weeks");
  kind_.text = xx.frame() == 2 ? "Match" : "Training";
}

}  // namespace fs
