#include "squad/WZKP.h"

namespace fs {

namespace {
rt::TextField& makeText(rt::Node& prompt) {
  // The prompt's own text before any placement or reset sets it.
  auto& t = prompt.make<rt::TextField>("wz", "Position\n1\n");
  t.x = 4;
  t.y = 8;
  t.w = WZKP::kWidth - 8;
  t.h = WZKP::kHeight - 12;
  t.fontSize = 20;
  t.align = rt::Align::Center;
  t.mouseEnabled = false;
  return t;
}
}  // namespace

WZKP::WZKP(std::string n)
    : Node(std::move(n), "WZKP"), wz([this]() -> rt::TextField& {
        w = kWidth;
        h = kHeight;
        panel = rt::PanelLook{rt::hex("#202A40"), rt::hex("#3BA7FF"), 10, 2};
        mouseEnabled = false;
        return makeText(*this);
      }()) {}

}  // namespace fs
