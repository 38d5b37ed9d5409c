#include "squad/GRZST.h"

namespace fs {

GRZST::GRZST(std::string n, float width)
    : Node(std::move(n), "GRZST"),
      wz(rt::addText(*this, "wz", "", 6, 1, width - 12, kHeight - 2, 13)) {
  w = width;
  h = kHeight;
  panel = rt::PanelLook{rt::hex("#0E1320"), rt::hex("#2A3550"), 6, 1};
  mouseEnabled = false;
  mouseChildren = false;
  wz.color = rt::hex("#FFC24A");
  wz.wrap = false;
}

}  // namespace fs
