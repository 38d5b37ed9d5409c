#include "squad/GRZST.h"

namespace fs {

namespace {
rt::TextField& makeText(rt::Node& label) {
  auto& t = label.make<rt::TextField>("wz");
  t.x = 6;
  t.y = 1;
  t.w = label.w - 12;
  t.h = GRZST::kHeight - 2;
  t.fontSize = 13;
  t.color = rt::hex("#FFC24A");
  t.wrap = false;
  t.mouseEnabled = false;
  return t;
}
}  // namespace

GRZST::GRZST(std::string n, float width)
    : Node(std::move(n), "GRZST"), wz([this, width]() -> rt::TextField& {
        w = width;
        h = kHeight;
        panel = rt::PanelLook{rt::hex("#0E1320"), rt::hex("#2A3550"), 6, 1};
        mouseEnabled = false;
        mouseChildren = false;
        return makeText(*this);
      }()) {}

}  // namespace fs
