/*
 * Builds a fixed-size card with the day's tile on the left and texts on the right; fill() then
 * rewrites its contents without creating anything. The children are made back to front, shadow and
 * box before tile and texts.
 */
#include "season/RIZHI.h"

#include <string>

#include "platform/Cat.h"

namespace fs {

namespace {
constexpr float kPad = 24;
constexpr float kTileW = 132, kTileH = 160;
constexpr float kTileY = (RIZHI::kHeight - kTileH) / 2;
// The text column starts at 24 + 132 + 24 = 180 and takes the remaining width less the right
// margin.
constexpr float kTextX = kPad + kTileW + 24;
constexpr float kTextW = RIZHI::kWidth - kTextX - kPad;

rt::TextField& makeText(rt::Node& parent, const char* name, float x, float y, float w, float h,
                        float size, const char* colour, rt::Align align = rt::Align::Left) {
  auto& t = rt::addText(parent, name, {}, x, y, w, h, size, align);
  t.color = rt::hex(colour);
  return t;
}
}  // namespace

RIZHI::RIZHI() : Node("RIZHI", "RIZHI") {
  w = kWidth;
  h = kHeight;
  mouseChildren = false;
  // A soft shadow lifts the popup off the busy grid behind it.
  for (int k = 3; k >= 1; --k) {
    // The widest layer comes first, with grow at 12, 8 and then 4, so the shade deepens towards
    // the box. The shift of 6 drops it: for k = 3 it reaches 6 above the box and 18 below.
    const float grow = 4.0f * k;
    rt::addPanel(*this, cat("shade", k),
                 rt::PanelLook{rt::hex("#0000002E"), rt::hex("#00000000"), 12 + grow, 0}, -grow,
                 -grow + 6, kWidth + 2 * grow, kHeight + 2 * grow);
  }
  rt::addPanel(*this, "box", rt::PanelLook{rt::hex("#202A40"), rt::hex("#3BA7FF"), 12, 2}, 0, 0,
               kWidth, kHeight);

  // The heading and the text on the right.
  a1 = &makeText(*this, "a1", kTextX, kPad, kTextW, 36, 28, "#E8ECF4");
  a2 = &makeText(*this, "a2", kTextX, kPad + 48, kTextW, 110, 16, "#E8ECF4");
  // The day's tile on the left, with its week and kind.
  xx = &rt::addPicture(*this, "xx", "calendar", 2, kPad, kTileY, kTileW, kTileH);
  day_ = &makeText(*this, "day", kPad, kTileY + 10, kTileW, 22, 16, "#E8ECF4", rt::Align::Center);
  kind_ = &makeText(*this, "kind", kPad, kTileY + kTileH * 0.74f + 8, kTileW, 24, 16, "#E8ECF4",
                    rt::Align::Center);
  makeText(*this, "hint", kTextX, kHeight - kPad - 18, kTextW, 18, 13, "#9AA6BF", rt::Align::Right)
      .text = "Tap to close";
}

void RIZHI::fill(int week, const std::string& heading, const std::string& body, int frame) {
  a1->text = heading;
  a2->text = body;
  xx->gotoAndStop(frame);
  day_->text = cat("No", week, "weeks");
  // Read back from the picture, so it must follow gotoAndStop(); a frame other than 2 reads
  // "Training".
  kind_->text = xx->frame() == 2 ? "Match" : "Training";
}

}  // namespace fs
