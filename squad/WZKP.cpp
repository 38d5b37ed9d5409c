#include "squad/WZKP.h"

namespace fs {

WZKP::WZKP(std::string n)
    : Node(std::move(n), "WZKP"),
      // The prompt's own text before any placement or reset sets it.
      wz(rt::addText(*this, "wz", "Position\n1\n", 4, 8, kWidth - 8, kHeight - 12, 20,
                     rt::Align::Center)) {
  w = kWidth;
  h = kHeight;
  panel = rt::PanelLook{rt::hex("#202A40"), rt::hex("#3BA7FF"), 10, 2};
  mouseEnabled = false;
}

}  // namespace fs
