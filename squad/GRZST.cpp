#include "squad/GRZST.h"

#include "shell/Look.h"

namespace fs {

GRZST::GRZST(std::string n, float width)
    : Node(std::move(n), "GRZST"),
      wz(rt::addText(*this, "wz", "", 6, 2, width - 12, kHeight - 2, look::kBody)) {
  w = width;
  h = kHeight;
  panel = rt::PanelLook{look::kBackground, look::kBorder, look::kSmallRadius, 1};
  mouseEnabled = false;
  mouseChildren = false;
  wz.color = look::kWarning;
  wz.wrap = false;
  rt::fitted(wz, look::kBody);  // a mood or order of any length stays on its tag
}

}  // namespace fs
